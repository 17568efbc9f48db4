// Land stages played as a player would, through the program itself: `gridkeep --headless --battle N
// --script tests/e2e/land/stageN.play` builds heroes by touches where the script does, starts the
// waves and runs the battle to its result dialog (victory on stage 0, defeat on the others), with every
// land kind of the stage in the field.
#include <gtest/gtest.h>

#include "battle_script.h"
#include "e2e_support.h"

namespace {

using LandStages = GameRunTest;

TEST_F(LandStages, ZeroFiveThirteenTwentyAndEightyThreePlayToTheirResult) {
  for (int stage : {0, 5, 13, 20, 83}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    BattleRun run = RunBattleScript(dir_, "land", stage);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("could not shed"), std::string::npos) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("has no stats"), std::string::npos) << run.stderrText;
  }
}

}  // namespace
