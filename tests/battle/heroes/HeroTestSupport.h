#pragma once
// Fixtures of the hero tests: an empty world, reset game state, and probe units whose calls are
// recorded. Frames are 1/60 s of scaled time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/EnemiesController.h"
#include "heroes/base/HeroesController.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SpriteCatalogue.h"
#include "state/GameManager.h"
#include "state/GameStateReset.h"

// An enemy that records every hit and dies at 0 health (leaving AllEnemies at once, as a kill does).
// Effect hits (burn and poison ticks of the enemy's own statuses) are kept apart from `hits`.
class ProbeEnemy : public EnemiesController {
 public:
  struct Hit {
    float damage;
    bool isEffect;
    HeroesController* hero;
  };
  std::vector<Hit> hits;
  std::vector<Hit> effectHits;
  void Awake() override {}
  void Start() override {}
  void Update() override {}
  void OnDestroy() override {}
  void get_hit(float damage, bool isEffect, HeroesController* hero) override {
    (isEffect ? effectHits : hits).push_back({damage, isEffect, hero});
    currentHealth -= damage;
    if (currentHealth <= 0 && !isDeath) {
      isDeath = true;
      auto& all = GameManager::AllEnemies;
      for (size_t i = 0; i < all.size(); ++i)
        if (all[i].Get() == gameObject()) {
          all.erase(all.begin() + static_cast<long>(i));
          break;
        }
      gk::Destroy(gameObject());
    }
  }
  float total() const {
    float t = 0;
    for (const auto& h : hits) t += h.damage;
    return t;
  }
};

// A hero whose virtual steps are counted.
class ProbeHero : public HeroesController {
 public:
  int attacks = 0, deals = 0, deals1 = 0, skills = 0, deaths = 0, lives = 0, noTargets = 0;
  void Attack() override { ++attacks; }
  void DealDamage() override { ++deals; }
  void DealDamage1() override { ++deals1; }
  void Skill() override { ++skills; }
  void DeathChild() override { ++deaths; }
  void LiveChild() override { ++lives; }
  void NoTarget() override { ++noTargets; }
};

class HeroTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  void SetUp() override {
    gk::SetLogToStderr(false);
    gk::Engine::Reset();
    gk::Templates::Clear();
    ResetGameState();
    gk::Random::InitState(7);
    gk::SpriteCatalogue::Install();  // generated art, as the drawing layer provides it
    GameManager::isStartGame = true;
    GameManager::isStop = false;
    GameManager::openRadius = 1;
  }
  void TearDown() override {
    gk::Engine::Reset();
    gk::Templates::Clear();
    GameManager::AllEnemies.clear();
    gk::SetLogToStderr(true);
  }

  static void Frame() { gk::Engine::Tick(kDt); }
  // The objects carrying a T that are not being destroyed, and their count.
  template <class T>
  static std::vector<T*> Live() {
    std::vector<T*> out;
    for (T* t : gk::FindObjectsOfType<T>())
      if (!t->gameObject()->IsDestroying()) out.push_back(t);
    return out;
  }
  template <class T>
  static int CountOf() {
    return static_cast<int>(Live<T>().size());
  }
  static void Seconds(float s) { gk::Engine::StepSeconds(s, kDt); }

  // An enemy on layer "Enemy" with tag "Enemy", listed in AllEnemies unless told otherwise.
  static ProbeEnemy* Enemy(gk::Vector2 at, float health = 1000, bool listed = true, const char* layer = "Enemy") {
    gk::GameObject* go = gk::GameObject::Create("Enemy");
    go->tag = "Enemy";
    go->layer = gk::LayerMask::NameToLayer(layer);
    go->transform().localPosition = {at.x, at.y, 0};
    auto* box = go->AddComponent<gk::BoxCollider2D>();
    box->size = {0.3f, 0.3f};
    auto* e = go->AddComponent<ProbeEnemy>();
    e->trans = &go->transform();
    e->healthMax = e->currentHealth = health;
    if (listed) GameManager::AllEnemies.emplace_back(go);
    return e;
  }

  // A hero of type T on layer "Heroes" with a skeleton, set up by SetData.
  template <class T = ProbeHero>
  static T* Hero(gk::Vector2 at, float radius = 1.5f, float health = 100, float damage = 10, int weapon = 0) {
    gk::GameObject* go = gk::GameObject::Create("Hero");
    go->tag = "Heroes";
    go->layer = gk::LayerMask::NameToLayer("Heroes");
    go->transform().localPosition = {at.x, at.y, 0};
    auto* box = go->AddComponent<gk::BoxCollider2D>();
    box->size = {0.4f, 0.6f};
    auto* sk = go->AddComponent<gk::SkeletonAnimation>();
    sk->skeletonDataName = "SkeletonSoldier/Test";
    T* h = go->AddComponent<T>();
    h->skeletonHero = sk;
    h->typeWeapon = weapon;
    h->SetData(health, damage, 0, radius);
    return h;
  }
};
