#pragma once
// Shared by the land kinds' tests: enemies set up as a battle's spawner does (so shed children get
// their stats), live enemies counted by roster name, the coins a jester throws.
#include <string>
#include <vector>

#include "../enemy_test_support.h"
#include "state/events/EventKeys.h"
#include "battle/scene/UIGamePlayController.h"
#include "battle/waves/SpawnEnemies.h"

namespace landtest {

using namespace enemytest;

class LandTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    auto* uiGo = gk::GameObject::Create("UIGamePlay");
    ui = uiGo->AddComponent<UIGamePlayController>();
    ui->SetEnabled(false);  // only its focus target and hearts are used here
    spawner = gk::GameObject::Create("SpawnEnemies")->AddComponent<SpawnEnemies>();
    spawner->_UIGamePlay = ui;
    EventManager::RegisterListener(EventKeys::kCoinFly, this, "coins", [this](const EventParam& p) { coins.push_back(p.data2.ToInt()); });
  }
  void TearDown() override {
    EventManager::RemoveListener(EventKeys::kCoinFly, this, "coins");
    EnemyTest::TearDown();
  }

  // A kind from its shipped template, in the battle.
  EnemiesController* Kind(const std::string& name, float hp = 1000, float atk = 50, gk::Vector3 at = {0, 0, 0}) {
    gk::GameObject* go = gk::Instantiate(EnemyPaths::Monster(name), at);
    if (go == nullptr) return nullptr;
    auto* e = go->GetComponent<EnemiesController>();
    e->SetData(hp, atk, 0, spawner, 100);
    return e;
  }

  // Live enemies listed in the battle, by roster name.
  static std::vector<EnemiesController*> Alive(const std::string& name) {
    std::vector<EnemiesController*> out;
    for (auto& r : GameManager::AllEnemies)
      if (gk::GameObject* go = r.Get(); go != nullptr && !go->IsDestroying() && go->name == "Monster_" + name)
        out.push_back(go->GetComponent<EnemiesController>());
    return out;
  }

  static void Kill(EnemiesController* e) { e->get_hit(1e7f, false, nullptr); }

  UIGamePlayController* ui = nullptr;
  SpawnEnemies* spawner = nullptr;
  std::vector<int> coins;
};

}  // namespace landtest
