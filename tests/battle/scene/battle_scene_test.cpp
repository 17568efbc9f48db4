#include <gtest/gtest.h>

#include "battle/grid/GridCell.h"
#include "stage_tables/DataGamePlay.h"
#include "tests/battle/battle_support.h"

using battletest::BattleTest;

namespace {

int CellsOf(int stage) {
  int n = 0;
  for (const auto& row : DataGamePlay::DataGridMap[static_cast<size_t>(stage)])
    for (int v : row) n += v > 0 ? 1 : 0;
  return n;
}

using BattleSceneTest = BattleTest;

TEST_F(BattleSceneTest, EveryStageOpensWithItsGrid) {
  for (int stage = 0; stage < 84; ++stage) {
    gk::LogCapture log;
    UIGamePlayController* ui = Open(stage, stage == 13 ? 1 : 0);
    for (const auto& line : log.Lines())
      if (line.level >= gk::LogLevel::Warning && line.text.find("Sprite not found") == std::string::npos)
        ADD_FAILURE() << stage << ": " << line.text;
    ASSERT_NE(ui, nullptr) << stage;
    EXPECT_EQ(ui->crrStage, stage);
    EXPECT_EQ(static_cast<int>(ui->listGridCell.size()), CellsOf(stage)) << stage;
  }
}

}  // namespace
