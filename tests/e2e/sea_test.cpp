// Sea stages played as a player would, through the program itself: `gridkeep --headless --battle N
// --script tests/e2e/sea/stageN.play` builds two soldiers by touches, starts the waves, calls the
// second one from its icon and runs the battle to its result dialog, with the sailors, buckets,
// fish-men, crabs, cuttlefish, shells and nagas of stages 50, 59, 63 and 68 in the field.
#include <gtest/gtest.h>

#include "e2e_support.h"

namespace {

using SeaStages = GameRunTest;

TEST_F(SeaStages, FiftyFiftyNineSixtyThreeAndSixtyEightPlayToTheirResultWithoutAnError) {
  for (int stage : {50, 59, 63, 68}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    ScriptRun run = RunStageScript("sea", stage);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;  // the script's last line expects the result dialog
    EXPECT_EQ(run.stderrText.find("[error]"), std::string::npos) << run.stderrText;
  }
}

}  // namespace
