// Forest and fog stages played as a player would, through the program itself: `gridkeep --headless
// --battle N --script tests/e2e/forestfog/stageN.play` builds heroes by touches, starts the waves,
// calls the next ones from their icon and runs the battle to its result dialog, with the forest and
// fog kinds of those waves in the field; nothing may log an error on the way.
#include <gtest/gtest.h>

#include "e2e_support.h"

namespace {

using ForestFogStages = GameRunTest;

TEST_F(ForestFogStages, ThirtyOneThirtyFiveFortyTwoAndFortySevenPlayToTheirResult) {
  for (int stage : {31, 35, 42, 47}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    ScriptRun run = RunStageScript("forestfog", stage);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("[error]"), std::string::npos) << run.stderrText;
  }
}

}  // namespace
