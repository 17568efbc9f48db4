// arenarunner: plays one arena match headless through the real battle scene and prints a line a
// round, from side A's view, and the match's outcome.
//
//   arenarunner --seed 7                 two bots built from the seed
//   arenarunner --seed 7 A.json B.json   two snapshots (the lobby's upload form of userData)
//   arenarunner --window --shots DIR     in a window, with a picture of a round and of the result
//
// Exits 0 when the match reached its result, 1 when it did not, 2 on bad arguments or files.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Backend.h"
#include "tools/arenarunner/ArenaRunner.h"

namespace {

bool Load(const std::string& path, UserArenaData* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "arenarunner: cannot read %s\n", path.c_str());
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  if (!arenarunner::ReadSnapshot(text.str(), out, &error)) {
    std::fprintf(stderr, "arenarunner: %s is not a snapshot: %s\n", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Plays an arena match headless and prints its rounds"};
  uint64_t seed = 1;
  std::vector<std::string> files;
  bool log = false, window = false;
  std::string shots;
  cli.add_option("--seed", seed, "Seed of the random source (and of the bots)");
  cli.add_option("snapshots", files, "Side A's and side B's snapshot files (JSON); none: two bots")->expected(0, 2);
  cli.add_flag("--log", log, "Show the game's log on stderr");
  cli.add_flag("--window", window, "Play in a window (needs a display)");
  cli.add_option("--shots", shots, "Write round.png and result.png into this folder");
  CLI11_PARSE(cli, argc, argv);
  if (files.size() == 1) {
    std::fprintf(stderr, "arenarunner: give two snapshot files or none\n");
    return 2;
  }
  gk::SetLogToStderr(log);
  UserArenaData a = arenarunner::Bot(seed, 0), b = arenarunner::Bot(seed, 1);
  if (files.size() == 2 && (!Load(files[0], &a) || !Load(files[1], &b))) return 2;
  if (window) {
    gk::BackendOptions display;
    display.headless = false;
    display.vsync = false;
    if (!gk::OpenDisplay(display)) return 2;
  }
  if (!shots.empty()) std::filesystem::create_directories(shots);
  const arenarunner::MatchResult m = arenarunner::RunMatch(a, b, seed, {}, shots);
  std::fputs(m.Lines().c_str(), stdout);
  return m.finished ? 0 : 1;
}
