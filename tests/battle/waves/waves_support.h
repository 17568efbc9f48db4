#pragma once
// Shared by the wave and mover tests: a clean world and game state per test, a test enemy that
// counts what its mover asks of it, and waypoint paths made of plain objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "enemies/EnemiesController.h"
#include "state/events/EventKeys.h"
#include "enemies/movement/MovementEnemies.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tween.h"
#include "state/GameManager.h"
#include "state/GameStateReset.h"
#include "state/events/EventManager.h"

namespace wavestest {

constexpr float kFrame = 1.0f / 60.0f;

// What a test enemy was asked to do; outlives the enemy.
struct EnemyLog {
  int runs = 0;
  int endRunSpeeds = 0;
  int deathDestroys = 0;  // calls, the repeated ones included
  std::vector<bool> goldFlags;
};

// Joins GameManager::AllEnemies when created; leaves it and raises the removal events once.
class TestEnemy : public EnemiesController {
 public:
  std::shared_ptr<EnemyLog> log = std::make_shared<EnemyLog>();

  void Awake() override {
    EnemiesController::Awake();
    auto& all = GameManager::AllEnemies;
    if (std::ranges::none_of(all, [&](const gk::Ref<gk::GameObject>& e) { return e.Get() == gameObject(); }))
      all.emplace_back(gameObject());
  }
  void Update() override {}
  void Run() override { ++log->runs; }
  void EndRunSpeed() override { ++log->endRunSpeeds; }
  void DeathDestroy(bool isAddGold) override {
    ++log->deathDestroys;
    if (isRemoved) return;
    isRemoved = true;
    isDeath = true;
    log->goldFlags.push_back(isAddGold);
    Leave();
    if (rankInEnemies == 2) EventManager::TriggerEvent(EventKeys::kBossKiller);
    EventManager::TriggerEvent(EventKeys::kEnemyKiller, isAddGold, gameObject());
    gk::Destroy(gameObject());
  }
  void Kill() { DeathDestroy(true); }  // a kill with its gold

 private:
  void Leave() {
    auto& all = GameManager::AllEnemies;
    std::erase_if(all, [&](const gk::Ref<gk::GameObject>& e) { return !e || e.Get() == gameObject(); });
  }
};

// Raw pointers: good while the walker lives (tests check `ref` first); `log` always.
struct Walker {
  gk::GameObject* go = nullptr;
  TestEnemy* enemy = nullptr;
  MovementEnemies* mover = nullptr;
  std::shared_ptr<EnemyLog> log;
  gk::Ref<gk::GameObject> ref;
};

// An enemy with a mover at `at`, walking at `speed` units per second.
inline Walker MakeWalker(gk::Vector2 at, float speed, int typeMove = 0) {
  Walker w;
  w.go = gk::GameObject::Create("Walker");
  w.go->tag = "Enemy";
  w.go->transform().SetPosition({at.x, at.y, 0});
  w.enemy = w.go->AddComponent<TestEnemy>();
  w.log = w.enemy->log;
  w.ref = w.go;
  w.mover = w.go->AddComponent<MovementEnemies>();
  w.mover->speed = speed;
  w.mover->crrSpeed = speed;
  w.mover->typeMove = typeMove;
  return w;
}

// Waypoint objects at the given points, under one parent.
inline WaypointList MakePath(const std::vector<gk::Vector2>& points, const std::string& name = "Path") {
  gk::GameObject* root = gk::GameObject::Create(name);
  WaypointList path;
  for (size_t i = 0; i < points.size(); ++i) {
    gk::GameObject* p = gk::GameObject::Create(name + "_" + std::to_string(i), &root->transform());
    p->transform().SetPosition({points[i].x, points[i].y, 0});
    path.emplace_back(p);
  }
  return path;
}

// Counts the raises of a few event keys.
class EventCounter {
 public:
  explicit EventCounter(std::vector<std::string> keys) : keys_(std::move(keys)) {
    for (auto& k : keys_)
      EventManager::RegisterListener(k, this, k, [this, k](const EventParam& p) {
        seen.push_back(k);
        data.push_back(p.data.ToString());
        data2.push_back(p.data2.ToString());
      });
  }
  ~EventCounter() {
    for (auto& k : keys_) EventManager::RemoveListener(k, this, k);
  }
  int Count(const std::string& key) const { return static_cast<int>(std::ranges::count(seen, key)); }
  int SumOf(const std::string& key) const {  // sum of the boxed data of one key
    int sum = 0;
    for (size_t i = 0; i < seen.size(); ++i)
      if (seen[i] == key) sum += std::stoi(data[i].empty() ? "0" : data[i]);
    return sum;
  }
  std::vector<std::string> seen, data, data2;

 private:
  std::vector<std::string> keys_;
};

class WavesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gk::SetLogToStderr(false);
    gk::Engine::Reset();
    ResetGameState();
    gk::Random::InitState(7);
  }
  void TearDown() override {
    gk::Engine::Reset();
    ResetGameState();
    gk::SetLogToStderr(true);
  }
  static void Frames(int n) { gk::Engine::StepFrames(n, kFrame); }
  static void Seconds(float s) { gk::Engine::StepSeconds(s, kFrame); }
};

}  // namespace wavestest
