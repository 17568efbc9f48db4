// Forest and fog stages played as a player would, through the program itself: `gridkeep --headless
// --battle N --script tests/e2e/forestfog/stageN.play` builds heroes by touches, starts the waves,
// calls the next ones from their icon and runs the battle to its result dialog, with the forest and
// fog kinds of those waves in the field; nothing may log an error on the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

#include "e2e_support.h"

namespace {

using ForestFogStages = GameRunTest;

TEST_F(ForestFogStages, ThirtyOneThirtyFiveFortyTwoAndFortySevenPlayToTheirResult) {
  for (int stage : {31, 35, 42, 47}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    std::filesystem::path data = dir_ / std::to_string(stage);
    std::filesystem::create_directories(data);
    std::filesystem::path script =
        std::filesystem::path(GK_SOURCE_DIR) / ("tests/e2e/forestfog/stage" + std::to_string(stage) + ".play");
    ASSERT_TRUE(std::filesystem::exists(script)) << script;
    std::filesystem::path err = data / "stderr.txt";
    std::string cmd = std::string(GK_GAME_BINARY) + " --headless --seed 1 --data-dir " + data.string() + " --battle " +
                      std::to_string(stage) + " --script " + script.string() + " 2>" + err.string();
    int rc = std::system(cmd.c_str());
    std::ifstream in(err);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 0) << text;
    EXPECT_EQ(text.find("[error]"), std::string::npos) << text;
  }
}

}  // namespace
