// Land stages played as a player would, through the program itself: `gridkeep --headless --battle N
// --script tests/e2e/land/stageN.play` builds heroes by touches where the script does, starts the
// waves and runs the battle to its result dialog (victory on stage 0 and defeat on 13, 20 and 83 with
// the heroes the scripts build; stage 5's gift heroes alone may hold), with every land kind of the
// stage in the field.
#include <gtest/gtest.h>

#include "e2e_support.h"
#include "platform/store/PrefsStore.h"

namespace {

using LandStages = GameRunTest;

TEST_F(LandStages, ZeroFiveThirteenTwentyAndEightyThreePlayToTheirResult) {
  for (int stage : {0, 5, 13, 20, 83}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    {
      // A player past the tutorial who has seen its tips: stage 0 without its guided acts, the
      // next-wave clips counting down, no tip holding the battle.
      std::filesystem::path data = dir_ / std::to_string(stage);
      std::filesystem::create_directories(data);
      auto store = gk::SqlitePrefsStore::Open(data);
      ASSERT_TRUE(store);
      store->SetInt("tutorial", 20);
      store->SetIntArray("tipGame", std::vector<int>(15, 1));
      store->Commit();
    }
    ScriptRun run = RunStageScript("land", stage);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("could not shed"), std::string::npos) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("has no stats"), std::string::npos) << run.stderrText;
  }
}

}  // namespace
