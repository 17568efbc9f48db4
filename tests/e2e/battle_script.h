#pragma once
// Runs the program on one battle with a play script, as a player's session would:
//   gridkeep --headless --seed 1 --data-dir DATA --battle N --script tests/e2e/<folder>/stageN.play
// and gives back its exit status and what it wrote to stderr.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

struct BattleRun {
  bool exited = false;  // ended normally (not by a signal)
  int status = -1;      // its exit status
  std::string stderrText;
};

inline BattleRun RunBattleScript(const std::filesystem::path& dataRoot, const std::string& folder, int stage) {
  BattleRun run;
  std::filesystem::path data = dataRoot / std::to_string(stage);
  std::filesystem::create_directories(data);
  std::filesystem::path script =
      std::filesystem::path(GK_SOURCE_DIR) / ("tests/e2e/" + folder + "/stage" + std::to_string(stage) + ".play");
  EXPECT_TRUE(std::filesystem::exists(script)) << script;
  std::filesystem::path err = data / "stderr.txt";
  std::string cmd = std::string(GK_GAME_BINARY) + " --headless --seed 1 --data-dir " + data.string() + " --battle " +
                    std::to_string(stage) + " --script " + script.string() + " 2>" + err.string();
  int rc = std::system(cmd.c_str());
  std::ifstream in(err);
  run.stderrText.assign((std::istreambuf_iterator<char>(in)), {});
  run.exited = WIFEXITED(rc);
  if (run.exited) run.status = WEXITSTATUS(rc);
  return run;
}
