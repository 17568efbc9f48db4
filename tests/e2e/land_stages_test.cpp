// Land stages played as a player would, through the program itself: `gridkeep --headless --battle N
// --script tests/e2e/land/stageN.play` builds heroes by touches where the script does, starts the
// waves and runs the battle to its result dialog (victory on stage 0, defeat on the others), with every
// land kind of the stage in the field.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

#include "e2e_support.h"
#include "platform/store/PrefsStore.h"

namespace {

using LandStages = GameRunTest;

TEST_F(LandStages, ZeroFiveThirteenTwentyAndEightyThreePlayToTheirResult) {
  for (int stage : {0, 5, 13, 20, 83}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    std::filesystem::path data = dir_ / std::to_string(stage);
    std::filesystem::create_directories(data);
    {
      // A player past the tutorial who has seen its tips: stage 0 without its guided acts, the
      // next-wave clips counting down, no tip holding the battle.
      auto store = gk::SqlitePrefsStore::Open(data);
      ASSERT_TRUE(store);
      store->SetInt("tutorial", 20);
      store->SetIntArray("tipGame", std::vector<int>(15, 1));
      store->Commit();
    }
    std::filesystem::path script =
        std::filesystem::path(GK_SOURCE_DIR) / ("tests/e2e/land/stage" + std::to_string(stage) + ".play");
    ASSERT_TRUE(std::filesystem::exists(script)) << script;
    std::filesystem::path err = data / "stderr.txt";
    std::string cmd = std::string(GK_GAME_BINARY) + " --headless --seed 1 --data-dir " + data.string() + " --battle " +
                      std::to_string(stage) + " --script " + script.string() + " 2>" + err.string();
    int rc = std::system(cmd.c_str());
    std::ifstream in(err);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 0) << text;
    EXPECT_EQ(text.find("could not shed"), std::string::npos) << text;
    EXPECT_EQ(text.find("has no stats"), std::string::npos) << text;
  }
}

}  // namespace
