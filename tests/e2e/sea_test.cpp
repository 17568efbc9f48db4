// Sea stages played as a player would, through the program itself: `gridkeep --headless --battle N
// --script tests/e2e/sea/stageN.play` builds two soldiers by touches, starts the waves, calls the
// second one from its icon and runs the battle to its result dialog, with the sailors, buckets,
// fish-men, crabs, cuttlefish, shells and nagas of stages 50, 59, 63 and 68 in the field.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

#include "e2e_support.h"

namespace {

using SeaStages = GameRunTest;

TEST_F(SeaStages, FiftyFiftyNineSixtyThreeAndSixtyEightPlayToTheirResultWithoutAnError) {
  for (int stage : {50, 59, 63, 68}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    std::filesystem::path data = dir_ / std::to_string(stage);
    std::filesystem::create_directories(data);
    std::filesystem::path script =
        std::filesystem::path(GK_SOURCE_DIR) / ("tests/e2e/sea/stage" + std::to_string(stage) + ".play");
    ASSERT_TRUE(std::filesystem::exists(script)) << script;
    std::filesystem::path err = data / "stderr.txt";
    std::string cmd = std::string(GK_GAME_BINARY) + " --headless --seed 1 --data-dir " + data.string() + " --battle " +
                      std::to_string(stage) + " --script " + script.string() + " 2>" + err.string();
    int rc = std::system(cmd.c_str());
    std::ifstream in(err);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 0) << text;  // the script's last line expects the result dialog
    EXPECT_EQ(text.find("[error]"), std::string::npos) << text;
  }
}

}  // namespace
