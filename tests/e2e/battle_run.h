#pragma once
// Runs the game program itself on a play script (the e2e target defines GK_GAME_BINARY).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

// The game program run headless with seed `seed` on the data folder `data`, straight into stage
// `stage`, playing `script`: whether it exited, its exit status and everything it logged.
struct BattleRun {
  bool exited = false;
  int status = -1;
  std::string log;
};
inline BattleRun RunBattleScript(const std::filesystem::path& data, int stage, const std::filesystem::path& script,
                                 int seed = 1) {
  std::filesystem::path err = data / "stderr.txt";
  std::string cmd = std::string(GK_GAME_BINARY) + " --headless --seed " + std::to_string(seed) + " --data-dir " +
                    data.string() + " --battle " + std::to_string(stage) + " --script " + script.string() + " 2>" +
                    err.string();
  int rc = std::system(cmd.c_str());
  BattleRun run;
  run.exited = WIFEXITED(rc);
  run.status = run.exited ? WEXITSTATUS(rc) : -1;
  std::ifstream in(err);
  run.log.assign(std::istreambuf_iterator<char>(in), {});
  return run;
}
