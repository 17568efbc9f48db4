/*
 * Sets up the arena state that the fighter tests share and takes it down again. SetUp builds on
 * HeroTest, then swaps the effect templates, empties the two static side lists and registers the
 * bus listeners; TearDown undoes the listeners and lists in front of the base teardown. Fighter
 * builds a minimal fighter in code and lists it, and the death listener takes it off the lists
 * again, so a dead fighter is no longer found there by later checks.
 */
#pragma once
// Fixtures of the arena fighter tests: fighters on their side's layer, a probe fighter whose steps
// are counted, a field that records walkers sent back, and counters of the bus events.
#include <string>
#include <vector>

#include "heroes/HeroesPaths.h"
#include "state/events/EventKeys.h"
#include "heroes/arena/ArenaField.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/arena/HeroesArena.h"
#include "state/events/EventManager.h"
#include "tests/battle/heroes/HeroTestSupport.h"

// The attack steps are replaced by bare counters, so a probe can find a target and run its clips
// but never hurts it.
class ProbeFighter : public HeroesArena {
 public:
  int attacks = 0, deals = 0, deals1 = 0, skills = 0, noTargets = 0, hits = 0;
  void Attack() override { ++attacks; }
  void DealDamage() override { ++deals; }
  void DealDamage1() override { ++deals1; }
  void Skill() override { ++skills; }
  void NoTarget() override { ++noTargets; }
  // Unlike the other overrides this one passes on to the base, so health, armour and death work as
  // usual; the count goes up first and so includes a killing hit.
  void get_hit(float d, bool isEffect) override {
    ++hits;
    HeroesArena::get_hit(d, isEffect);
  }
};

class RecordingField : public ArenaField {
 public:
  std::vector<int> sentBack;
  // Side 0 goes back to x = -3 and any other side to x = 3, with y reset to 0.
  void SetPosTeam(int team, gk::GameObject* hero) override {
    sentBack.push_back(team);
    hero->transform().SetPosition({team == 0 ? -3.0f : 3.0f, 0, 0});
  }
};

class ArenaTest : public HeroTest {
 public:
  // Status effects the fighter attaches; in these tests plain objects named by their path (counted
  // for leaks).
  static constexpr const char* kEffects[] = {heroes_paths::kFireBurn, heroes_paths::kStunning, heroes_paths::kPoison,
                                             heroes_paths::kFreeze, heroes_paths::kBlackHoleMagic, heroes_paths::kComatose,
                                             heroes_paths::kShieldHeal, heroes_paths::kShieldRecover,
                                             heroes_paths::kPriestForestBuffHp};

 protected:
  void SetUp() override {
    HeroTest::SetUp();
    for (const char* path : kEffects) gk::Templates::Replace(path, [path](gk::GameObject& g) {
      g.name = path;
      g.tag = "StatusEffect";
    });
    GameManager::ArenaHeroes.clear();
    GameManager::ArenaEnemies.clear();
    GameManager::speed = 0.5f;
    // A listener is known by key, owner and name, so TearDown has to pass the same three to remove
    // it.
    EventManager::RegisterListener(EventKeys::kHeroDeath, this, "test", [this](const EventParam& e) {
      ++deaths;
      arena_teams::Remove(e.data.As<HeroesArena>());
    });
    EventManager::RegisterListener(EventKeys::kHitTeammate, this, "test", [this](const EventParam&) { ++hitEvents; });
  }
  void TearDown() override {
    // Both callbacks hold `this`, so they must be gone before the fixture is destroyed.
    EventManager::RemoveListener(EventKeys::kHeroDeath, this, "test");
    EventManager::RemoveListener(EventKeys::kHitTeammate, this, "test");
    GameManager::ArenaHeroes.clear();
    GameManager::ArenaEnemies.clear();
    HeroTest::TearDown();
  }

  // A listed fighter of `team` on its side's layer and tag, set up by SetData.
  template <class T = ProbeFighter>
  static T* Fighter(int team, gk::Vector2 at, float health = 1000, float damage = 10, float armor = 0, float radius = 1.5f) {
    gk::GameObject* go = gk::GameObject::Create("Fighter");
    go->transform().localPosition = {at.x, at.y, 0};
    auto* box = go->AddComponent<gk::BoxCollider2D>();
    box->size = {0.4f, 0.6f};
    auto* sk = go->AddComponent<gk::SkeletonAnimation>();
    sk->skeletonDataName = "SkeletonSoldier/Test";
    T* f = go->AddComponent<T>();
    f->skeletonHero = sk;
    f->SetData(health, damage, armor, radius, team, 0, 0);
    f->SetLayer();
    arena_teams::Add(f, team);
    return f;
  }

  // Objects already marked for destruction may still be found by tag until the frame ends, so they
  // are left out.
  static int CountObjects(const std::string& name) {
    int n = 0;
    for (gk::GameObject* go : gk::GameObject::FindGameObjectsWithTag("StatusEffect"))
      if (go->name == name && !go->IsDestroying()) ++n;
    return n;
  }

  int deaths = 0;
  int hitEvents = 0;
};
