#pragma once
// Shared by the enemy unit tests: a clean world with the shipped enemy templates registered,
// enemies and plain heroes made in one line, the enemy events counted, frames of 1/60 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../battle_support.h"
#include "state/events/EventKeys.h"
#include "enemies/EnemiesController.h"
#include "enemies/EnemyPaths.h"
#include "enemies/EnemyUnits.h"
#include "enemies/movement/MovementEnemies.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/tween/Tween.h"
#include "state/GameManager.h"
#include "state/GameStateReset.h"
#include "state/events/EventManager.h"

namespace enemytest {

constexpr float kDt = 1.0f / 60.0f;

// Counts the events enemies raise while it lives.
struct EventLog {
  std::vector<bool> killGold;  // one entry per "EnemyKiller", its gold flag
  int bossKills = 0;
  std::vector<int> hearts;     // one entry per "MinusHeart", its heart count
  int skills = 0;
  EventLog() {
    EventManager::RegisterListener(EventKeys::kEnemyKiller, this, "log", [this](const EventParam& p) { killGold.push_back(p.data.ToBool()); });
    EventManager::RegisterListener(EventKeys::kBossKiller, this, "log", [this](const EventParam&) { ++bossKills; });
    EventManager::RegisterListener(EventKeys::kMinusHeart, this, "log", [this](const EventParam& p) { hearts.push_back(p.data.ToInt()); });
    EventManager::RegisterListener(EventKeys::kShowSkill, this, "log", [this](const EventParam&) { ++skills; });
  }
  ~EventLog() {
    for (const char* key : {"EnemyKiller", "BossKiller", "MinusHeart", "ShowSkill"}) EventManager::RemoveListener(key, this, "log");
  }
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;
};

// A plain hero standing still (its own steps off) on layer "Heroes".
inline HeroesController* PlainHero(gk::Vector3 at, float hp = 1000) {
  gk::GameObject* go = gk::GameObject::Create("Hero");
  go->tag = "Heroes";
  go->layer = gk::LayerMask::NameToLayer("Heroes");
  go->transform().localPosition = at;
  go->AddComponent<gk::BoxCollider2D>()->size = {0.4f, 0.6f};
  auto* h = go->AddComponent<HeroesController>();
  h->SetData(hp, 10, 0, 1.5f);
  h->SetEnabled(false);
  return h;
}

class EnemyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gk::SetLogToStderr(false);
    gk::Engine::Reset();
    gk::Templates::Clear();
    ResetGameState();
    battletest::LoadShippedTables();
    gk::Engine::Reset();  // the reader's object goes; its rows stay
    TitleStartup::CopyCsvRows();
    TitleStartup::CreateDefaultRecords();  // the talent records bosses read
    gk::SpriteCatalogue::Install();
    gk::Random::InitState(11);
    GameManager::isStop = false;
    GameManager::AllEnemies.clear();
    RegisterEnemies();
  }
  void TearDown() override {
    gk::Engine::Reset();
    gk::Templates::Clear();
    GameManager::AllEnemies.clear();
    ResetGameState();
    gk::Time::timeScale = 1;
    gk::SetLogToStderr(true);
  }

  static void Frame() { gk::Engine::Tick(kDt); }
  static void Seconds(float s) { gk::Engine::StepSeconds(s, kDt); }
  // Steps to `t` seconds of game time since the test began.
  static void Until(float t) {
    while (gk::Time::time + kDt / 2 < t) Frame();
  }

  // An enemy from its shipped template, set up as the spawner would (no spawner here).
  static EnemiesController* Enemy(const std::string& name = "SkeletonSword", float hp = 10000, float atk = 50,
                                  float armor = 1, gk::Vector3 at = {0, 0, 0}) {
    gk::GameObject* go = gk::Instantiate(EnemyPaths::Monster(name), at);
    if (go == nullptr) return nullptr;
    auto* e = go->GetComponent<EnemiesController>();
    e->SetData(hp, atk, armor, nullptr, 100);
    return e;
  }

  // A plain hero standing still (its own steps off) on layer "Heroes".
  static HeroesController* Hero(gk::Vector3 at, float hp = 1000) { return PlainHero(at, hp); }

  // Live child objects of the enemy whose names start with "Effect_" (attached status effects).
  static int AttachedEffects(EnemiesController* e) {
    int n = 0;
    for (int i = 0; i < e->trans->childCount(); ++i) {
      gk::GameObject* c = e->trans->GetChild(i)->gameObject();
      if (!c->IsDestroying() && c->name.rfind("Effect_", 0) == 0) ++n;
    }
    return n;
  }

  static int Live(const char* name) {
    int n = 0;
    for (gk::GameObject* go : gk::GameObject::FindGameObjectsWithTag("Untagged"))
      if (go->name == name && !go->IsDestroying()) ++n;
    return n;
  }
};

}  // namespace enemytest
