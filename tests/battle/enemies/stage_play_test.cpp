// Stage 0 played through with the real enemies: heroes stand on the build cells nearest the path
// (the build panel's own placement is not part of this build yet, so the test puts the heroes'
// templates there itself), the first wave is started and the battle runs to its end.
#include <algorithm>

#include "../battle_support.h"
#include "battle/grid/GridCell.h"
#include "battle/waves/SpawnEnemies.h"
#include "enemies/EnemiesController.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "state/GameManager.h"

namespace {

class StagePlayTest : public battletest::BattleTest {};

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
  EventManager::RegisterListener("EnemyKiller", &tally, "tally", [&](const EventParam& p) {
    (p.data.ToBool() ? tally.kills : tally.removals) += 1;
  });
  EventManager::RegisterListener("MinusHeart", &tally, "tally", [&](const EventParam& p) { tally.heartsLost += p.data.ToInt(); });

  // Two heroes on the build cells nearest the first waypoints.
  std::vector<GridCell*> cells;
  for (GridCell* c : gk::FindObjectsOfType<GridCell>())
    if (c->idCell == 1) cells.push_back(c);
  ASSERT_GE(cells.size(), 2u);
  gk::Vector3 entry = spawner->listPath[std::min<size_t>(2, spawner->listPath.size() - 1)]->transform().position();
  std::ranges::sort(cells, [&](GridCell* a, GridCell* b) {
    return gk::Vector3::Distance(a->transform().position(), entry) < gk::Vector3::Distance(b->transform().position(), entry);
  });
  for (int i = 0; i < 2; ++i) {
    gk::GameObject* go = gk::Instantiate(i == 0 ? "Heroes/Heroes0_0_0" : "Heroes/Heroes1_0_0", cells[static_cast<size_t>(i)]->transform().position());
    ASSERT_NE(go, nullptr);
    auto* hero = go->GetComponent<HeroesController>();
    hero->UIGamePlay = ui;
    hero->gridCell = cells[static_cast<size_t>(i)];
    hero->SetData(600, 45, 5, 1.6f);
  }
  int coins = GameManager::totalCoinStage;
  ui->OnclickStartWave();
  bool ended = false;
  for (int s = 0; s < 900 && !ended; ++s) {
    gk::Engine::StepSeconds(1.0f);
    ended = ui->isWin || ui->isLose;
    if (!ended && spawner->IconShown()) spawner->checkNextWave();  // call the next wave as soon as it is offered
  }
  EventManager::RemoveListener("EnemyKiller", &tally, "tally");
  EventManager::RemoveListener("MinusHeart", &tally, "tally");
  EXPECT_TRUE(ended) << "the battle ends in a win or a loss";
  EXPECT_GT(tally.kills, 0) << "the heroes kill";
  EXPECT_GE(GameManager::totalCoinStage - coins, tally.kills * spawner->goldKill) << "every kill pays its gold";
  EXPECT_EQ(ui->heart, std::max(0, 10 - tally.heartsLost)) << "every leak costs its hearts";
  EXPECT_TRUE(GameManager::AllEnemies.empty() || ui->isLose);
}

}  // namespace
