// Stage 0 played through with the real enemies: heroes stand on the build cells nearest the path
// (the test instantiates their templates there itself, without the build panel), the first wave is
// started and the battle runs to its end.
#include <algorithm>
#include <functional>
#include <memory>

#include "../battle_support.h"
#include "state/events/EventKeys.h"
#include "battle/grid/GridCell.h"
#include "battle/waves/SpawnEnemies.h"
#include "enemies/EnemiesController.h"
#include "enemies/EnemyPaths.h"
#include "enemies/EnemyUnits.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "state/GameManager.h"

namespace {

class StagePlayTest : public battletest::BattleTest {
 protected:
  // `count` heroes on the build cells nearest the first waypoints, soldiers (who taunt) and
  // archers by turns.
  static void PlaceHeroes(UIGamePlayController* ui, size_t count, float hp, float atk) {
    SpawnEnemies* spawner = ui->spawnEnemies.Get();
    std::vector<GridCell*> cells;
    for (GridCell* c : gk::FindObjectsOfType<GridCell>())
      if (c->idCell == 1) cells.push_back(c);
    ASSERT_GE(cells.size(), count);
    gk::Vector3 entry = spawner->listPath[std::min<size_t>(2, spawner->listPath.size() - 1)]->transform().position();
    std::ranges::sort(cells, [&](GridCell* a, GridCell* b) {
      return gk::Vector3::Distance(a->transform().position(), entry) < gk::Vector3::Distance(b->transform().position(), entry);
    });
    for (size_t i = 0; i < count; ++i) {
      gk::GameObject* go = gk::Instantiate(i % 2 == 0 ? "Heroes/Heroes0_0_0" : "Heroes/Heroes1_0_0", cells[i]->transform().position());
      ASSERT_NE(go, nullptr);
      auto* hero = go->GetComponent<HeroesController>();
      hero->UIGamePlay = ui;
      hero->gridCell = cells[i];
      hero->SetData(hp, atk, 5, 1.6f);
    }
  }

  // Runs the waves, calling each next one as soon as it is offered, and `everySecond` after each
  // second; true when the battle ended.
  static bool PlayOut(UIGamePlayController* ui, int seconds, const std::function<void()>& everySecond = {}) {
    SpawnEnemies* spawner = ui->spawnEnemies.Get();
    ui->OnclickStartWave();
    for (int s = 0; s < seconds; ++s) {
      gk::Engine::StepSeconds(1.0f);
      if (ui->isWin || ui->isLose) return true;
      if (spawner->IconShown()) spawner->checkNextWave();
      if (everySecond) everySecond();
    }
    return false;
  }
};

struct Tally {
  int kills = 0;       // "EnemyKiller" with gold
  int removals = 0;    // "EnemyKiller" without
  int heartsLost = 0;  // the sum of "MinusHeart"
};

TEST_F(StagePlayTest, StageZeroPlaysToItsEndKillsPayAndLeaksCostHearts) {
  UIGamePlayController* ui = Open(0);
  ASSERT_NE(ui, nullptr);
  SpawnEnemies* spawner = ui->spawnEnemies.Get();
  ASSERT_NE(spawner, nullptr);
  ASSERT_FALSE(spawner->listPath.empty());
  Tally tally;
  EventManager::RegisterListener(EventKeys::kEnemyKiller, &tally, "tally", [&](const EventParam& p) {
    (p.data.ToBool() ? tally.kills : tally.removals) += 1;
  });
  EventManager::RegisterListener(EventKeys::kMinusHeart, &tally, "tally", [&](const EventParam& p) { tally.heartsLost += p.data.ToInt(); });

  PlaceHeroes(ui, 2, 600, 45);
  int coins = GameManager::totalCoinStage;
  bool ended = PlayOut(ui, 900);
  EventManager::RemoveListener(EventKeys::kEnemyKiller, &tally, "tally");
  EventManager::RemoveListener(EventKeys::kMinusHeart, &tally, "tally");
  EXPECT_TRUE(ended) << "the battle ends in a win or a loss";
  EXPECT_GT(tally.kills, 0) << "the heroes kill";
  EXPECT_GE(GameManager::totalCoinStage - coins, tally.kills * spawner->goldKill) << "every kill pays its gold";
  EXPECT_EQ(ui->heart, std::max(0, 10 - tally.heartsLost)) << "every leak costs its hearts";
  EXPECT_TRUE(GameManager::AllEnemies.empty() || ui->isLose);
}

}  // namespace

namespace {

// Stage 11 with soldiers beside the road: its jesters, whom hits never bring down, must still leave,
// so the last wave ends and the battle is won. The worm plays on its own route with its own steps;
// here a plain land kind stands in for it and falls as soon as it comes, so that only the land
// kinds decide the end.
TEST_F(StagePlayTest, StageElevenEndsThoughItsJestersCannotBeKilled) {
  auto land = std::make_shared<UnitTable>(UnitTable::Load("units/enemies_land"));
  const UnitRow* dog = land->Find("Dog");
  ASSERT_NE(dog, nullptr);
  gk::Templates::Replace(EnemyPaths::Monster("Worm"), [land, dog](gk::GameObject& root) {
    enemy_units::BuildEnemy(root, *dog);
    root.name = "WormStandIn";
  });
  gk::Random::InitState(3);
  UIGamePlayController* ui = Open(11);
  ASSERT_NE(ui, nullptr);
  int coinFlies = 0;
  EventManager::RegisterListener(EventKeys::kCoinFly, &coinFlies, "tally", [&](const EventParam&) { ++coinFlies; });
  PlaceHeroes(ui, 4, 1e6f, 2000);
  bool ended = PlayOut(ui, 1500, [] {
    for (auto& r : std::vector<gk::Ref<gk::GameObject>>(GameManager::AllEnemies))
      if (gk::GameObject* go = r.Get(); go != nullptr && go->name == "WormStandIn")
        go->GetComponent<EnemiesController>()->get_hit(1e9f, false, nullptr);
  });
  EventManager::RemoveListener(EventKeys::kCoinFly, &coinFlies, "tally");
  EXPECT_TRUE(ended) << "the battle reaches its result";
  EXPECT_TRUE(ui->isWin);
  EXPECT_GT(coinFlies, 0) << "the jesters were hit and paid";
  EXPECT_TRUE(GameManager::AllEnemies.empty());
}

}  // namespace
