// Stage 0 played by taps: build a soldier, upgrade it, sell it, the coins matching the tables at
// every step; then the archer.
#include "tests/battle/placement/placement_support.h"

namespace placementtest {
namespace {

TEST_F(PlacementTest, StageZeroBuildUpgradeAndSellByTaps) {
  RegisterHero(heroes_paths::HeroTemplate(0, 1, 1), {0, 0, 1, 1, 0, 132, 220});
  Unlock(0, 1, 1);
  OpenStage(0);
  GameManager::totalCoinStage = 1000;
  std::vector<GridCell*> cells = Cells();
  ASSERT_GE(cells.size(), 2u);
  GridCell* cell = cells[0];

  // The ground shows the grid, the cell opens the soldier page.
  SelectCell(cell);
  EXPECT_EQ(ui->gridCellOld.Get(), cell);
  ASSERT_TRUE(Shown(ui->dialogBuild.Get()));
  BuildItem* soldier = Soldier(0);
  ASSERT_TRUE(Shown(soldier));
  EXPECT_EQ(soldier->costBuild, 70);

  // First tap: preview and information only.
  ASSERT_TRUE(Tap(soldier->iconBuild.Get()));
  EXPECT_EQ(GameManager::totalCoinStage, 1000);
  EXPECT_TRUE(soldier->isComfirm);
  EXPECT_TRUE(ui->heroesPrepare->activeSelf());
  EXPECT_TRUE(Shown(ui->dialogInfo.Get()));
  EXPECT_EQ(cell->heroCon.Get(), nullptr);
  // Second tap: pays and builds.
  ASSERT_TRUE(Tap(soldier->iconBuild.Get()));
  EXPECT_EQ(GameManager::totalCoinStage, 930);
  HeroesController* hero = cell->heroCon.Get();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->typeClass, 0);
  EXPECT_EQ(hero->gridCell.Get(), cell);
  EXPECT_FALSE(cell->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(ui->dialogBuild.Get()));
  EXPECT_EQ(ui->gridCellOld.Get(), nullptr);
  // It drops in and lands on the cell.
  EXPECT_NEAR(hero->transform().position().y, cell->transform().position().y + 1, 1e-4);
  gk::Engine::StepSeconds(0.3f, 1.0f / 60);
  EXPECT_NEAR(hero->transform().position().y, cell->transform().position().y, 1e-4);

  // The hero opens the ring; option 1 (the horseman) costs 120.
  TouchOn(hero->gameObject());
  EXPECT_EQ(ui->heroOld.Get(), hero);
  ASSERT_TRUE(Shown(ui->circleUpgrade.Get()));
  UpgradeItem* horse = Option(1);
  ASSERT_TRUE(Shown(horse));
  EXPECT_EQ(horse->costUpgrade, 120);
  ASSERT_TRUE(Tap(horse->iconBuild.Get()));
  EXPECT_EQ(GameManager::totalCoinStage, 930);
  ASSERT_TRUE(Tap(horse->iconBuild.Get()));
  EXPECT_EQ(GameManager::totalCoinStage, 810);
  gk::Engine::StepFrames(1);
  HeroesController* upgraded = cell->heroCon.Get();
  ASSERT_NE(upgraded, nullptr);
  EXPECT_NE(upgraded, hero);
  EXPECT_EQ(upgraded->typeInClass, 1);
  EXPECT_EQ(upgraded->level, 1);
  EXPECT_FALSE(Shown(ui->circleUpgrade.Get()));

  // Selling before the first wave pays back what the form cost.
  TouchOn(upgraded->gameObject());
  ASSERT_EQ(ui->heroOld.Get(), upgraded);
  ui->circleUpgrade->OnclickSell();
  EXPECT_EQ(GameManager::totalCoinStage, 810 + 220);
  gk::Engine::StepFrames(1);
  EXPECT_EQ(cell->heroCon.Get(), nullptr);
  EXPECT_TRUE(cell->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(ui->circleUpgrade.Get()));

  // The real archer, on the same cell again: 80, and 48 back once the waves run.
  SelectCell(cell);
  BuildItem* archer = Soldier(1);
  ASSERT_TRUE(Shown(archer));
  Tap(archer->iconBuild.Get());
  Tap(archer->iconBuild.Get());
  EXPECT_EQ(GameManager::totalCoinStage, 1030 - 80);
  HeroesController* bow = cell->heroCon.Get();
  ASSERT_NE(bow, nullptr);
  EXPECT_EQ(bow->typeClass, 1);
  gk::Engine::StepFrames(1);
  GameManager::isStartGame = true;
  TouchOn(bow->gameObject());
  ui->circleUpgrade->OnclickSell();
  EXPECT_EQ(GameManager::totalCoinStage, 950 + 48);
}

}  // namespace
}  // namespace placementtest
