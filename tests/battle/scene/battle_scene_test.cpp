/*
 * Opens real stages and checks what the controller builds from the stage tables: the grid, the
 * title, the endless variant and the fallback for a bad index. The expected cell count comes from
 * the grid table itself, so the tests follow the data when it is edited. One test also plays a
 * stage without heroes from the first wave to the defeat. Those that loop over cases call SetUp
 * and TearDown themselves, on top of the framework's own calls, so both must bear being repeated.
 */
#include <gtest/gtest.h>

#include "battle/grid/GridCell.h"
#include "battle/results/SystemClearEndless.h"
#include "battle/results/SystemLose.h"
#include "battle/results/SystemWin.h"
#include "battle/scene/ReviveOffer.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Graphic.h"
#include "stage_tables/DataGamePlay.h"
#include "tests/battle/battle_support.h"

using battletest::BattleTest;

namespace {

// Only positive entries of the map become cells; zero and negative ones are left out of the count.
int CellsOf(int stage) {
  int n = 0;
  for (const auto& row : DataGamePlay::DataGridMap[static_cast<size_t>(stage)])
    for (int v : row) n += v > 0 ? 1 : 0;
  return n;
}

using BattleSceneTest = BattleTest;

TEST_F(BattleSceneTest, EveryStageOpensWithItsGrid) {
  for (int stage = 0; stage < 84; ++stage) {
    // A new capture per stage ties every message to the stage that wrote it. Warnings already fail
    // a campaign stage, whereas the endless test below fails from errors upwards.
    gk::LogCapture log;
    UIGamePlayController* ui = Open(stage, stage == 13 ? 1 : 0);
    for (const auto& line : log.Lines())
      if (line.level >= gk::LogLevel::Warning) ADD_FAILURE() << stage << ": " << line.text;
    ASSERT_NE(ui, nullptr) << stage;
    EXPECT_EQ(ui->crrStage, stage);
    EXPECT_EQ(static_cast<int>(ui->listGridCell.size()), CellsOf(stage)) << stage;
  }
}

}  // namespace

namespace {

TEST_F(BattleSceneTest, EveryEndlessPeriodOpensOnItsStage) {
  const int stages[] = {27, 42, 54};
  for (int period = 0; period < 3; ++period) {
    SetUp();
    GameManager::idSessionEndless = period;
    // Set to hard on purpose, so the check for 0 further down proves that opening the endless mode
    // resets it.
    GameManager::key_modeStage = 1;
    gk::LogCapture log;
    UIGamePlayController* ui = Open(0, 1, true);
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->isEndless);
    EXPECT_EQ(ui->crrStage, stages[period]);
    EXPECT_EQ(ui->heart, 1);
    EXPECT_EQ(GameManager::key_modeStage, 0) << "an endless run plays the plain difficulty";
    EXPECT_EQ(GameManager::indexStage, -1);
    EXPECT_EQ(static_cast<int>(ui->listGridCell.size()), CellsOf(stages[period]));
    EXPECT_EQ(ui->textStage->text, "");  // no stage title in the endless mode
    for (const auto& line : log.Lines())
      if (line.level >= gk::LogLevel::Error) ADD_FAILURE() << period << ": " << line.text;
    TearDown();
  }
}

// Maps hold twelve stages and both numbers count from 1. Stage 13 gives 13 / 12 + 1 = 2 and 13 %
// 12 + 1 = 2, stage 83 gives 7 and 12.
TEST_F(BattleSceneTest, TheTitleNamesMapStageAndMode) {
  const struct {
    int stage, mode;
    const char* title;
  } cases[] = {{13, 1, "Stage 2-2 (Hard)"}, {0, 0, "Stage 1-1 (Easy)"}, {83, 0, "Stage 7-12 (Easy)"}};
  for (auto c : cases) {
    SetUp();
    // The title is translated text, so the language is fixed before the stage opens.
    gk::Localization::SetCurrentLanguage("English");
    UIGamePlayController* ui = Open(c.stage, c.mode);
    EXPECT_EQ(ui->textStage->text, c.title);
    TearDown();
  }
}

TEST_F(BattleSceneTest, ABadStageFallsBackToTheFirst) {
  gk::LogCapture log;
  UIGamePlayController* ui = Open(200);
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->crrStage, 0);
  EXPECT_TRUE(log.Contains(gk::LogLevel::Error, "not a campaign stage"));
  EXPECT_EQ(static_cast<int>(ui->listGridCell.size()), CellsOf(0));
}

TEST_F(BattleSceneTest, AStageWithoutHeroesIsLostByLeaks) {
  // Replaces the defeat dialog with one that only counts how often it was opened.
  auto loses = StubDialog<SystemLose>(BattlePaths::kSystemLose);
  UIGamePlayController* ui = Open(3);
  ui->OnclickStartWave();
  EXPECT_TRUE(GameManager::isStartGame);
  // Enemies walk their paths and take hearts; the first hearts-out opens the revive offer.
  bool offered = false;
  // At most 600 game seconds in steps of a thirtieth; the loop ends as soon as the offer appears,
  // so a stage that never leaks fails instead of hanging.
  for (int i = 0; i < 600 && !offered; ++i) {
    gk::Engine::StepSeconds(1, 1.0f / 30.0f);
    offered = gk::FindObjectOfType<GiftLoseDouble>() != nullptr;
  }
  ASSERT_TRUE(offered) << "hearts left: " << ui->heart;
  EXPECT_EQ(ui->heart, 0);
  // Running out of hearts only brings up the offer; it is the refusal that opens the defeat
  // dialog.
  gk::FindObjectOfType<GiftLoseDouble>()->OnclickRefuse();
  EXPECT_EQ(*loses, 1);
  EXPECT_TRUE(ui->isLose);
}

}  // namespace
