// The boss stages played as a player would, through the program itself: `gridkeep --headless
// --battle N --script tests/e2e/bosses/stageN.play` on a player's data folder past the first
// tutorial (so the next-wave icons count down on their own) with developed heroes, heroes built
// by touches where the script does, the waves started and the battle run to its result dialog:
// victory on stage 11 (its worm falls), on the others whichever the developed heroes reach. The
// program must end cleanly and log no error.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "state/DataController.h"
#include "state/GameManager.h"

namespace {

class BossStages : public GameRunTest, public testing::WithParamInterface<int> {};

// Every line of the run's log at error level.
std::vector<std::string> ErrorLines(const std::string& log) {
  std::vector<std::string> out;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.find("[error]") != std::string::npos) out.push_back(line);
  return out;
}

TEST_P(BossStages, PlaysToItsResultAndEndsCleanly) {
  const int stage = GetParam();
  std::filesystem::path data = dir_ / std::to_string(stage);
  std::filesystem::create_directories(data);
  {
    // A player past the first tutorial whose heroes are developed to their top level and stars;
    // the save is written when the game quits.
    gk::SessionOptions o = Options();
    o.dataDir = data;
    gk::GameSession session(o);
    ASSERT_TRUE(session.booted());
    session.StepFrames(2);
    GameManager::tutorial = 20;
    GameManager::tipGame.assign(GameManager::tipGame.size(), 1);  // and seen its tips
    for (auto& hero : DataController::ListHeroInfo) {
      hero->level = 14;
      hero->star = 10;
    }
  }
  std::filesystem::path script =
      std::filesystem::path(GK_SOURCE_DIR) / ("tests/e2e/bosses/stage" + std::to_string(stage) + ".play");
  ASSERT_TRUE(std::filesystem::exists(script)) << script;
  // Stage 11 is played on a seed whose run the heroes win, the worm falling with the last wave.
  GameRun run = RunBattleScript(data, stage, script, stage == 11 ? 2 : 1);
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.code, 0) << run.log;
  for (const std::string& line : ErrorLines(run.log)) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Stages, BossStages, testing::Values(11, 23, 32, 44, 56));

}  // namespace
