// Land stages played as a player would, through the program itself: `gridkeep --headless --battle N
// --script tests/e2e/land/stageN.play` builds heroes by touches where the script does, starts the
// waves and runs the battle to its result dialog (victory on stage 0, defeat on the others), with every
// land kind of the stage in the field.
#include <gtest/gtest.h>

#include "battle_run.h"
#include "e2e_support.h"

namespace {

using LandStages = GameRunTest;

TEST_F(LandStages, ZeroFiveThirteenTwentyAndEightyThreePlayToTheirResult) {
  for (int stage : {0, 5, 13, 20, 83}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    std::filesystem::path data = dir_ / std::to_string(stage);
    std::filesystem::create_directories(data);
    std::filesystem::path script =
        std::filesystem::path(GK_SOURCE_DIR) / ("tests/e2e/land/stage" + std::to_string(stage) + ".play");
    ASSERT_TRUE(std::filesystem::exists(script)) << script;
    BattleRun run = RunBattleScript(data, stage, script);
    const std::string& text = run.log;
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0) << text;
    EXPECT_EQ(text.find("could not shed"), std::string::npos) << text;
    EXPECT_EQ(text.find("has no stats"), std::string::npos) << text;
  }
}

}  // namespace
