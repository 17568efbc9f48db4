// The program started on a dev scene: the arena ground fights headless and says so; a scene that is
// not registered stops the run with an error.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

#include "e2e_support.h"

namespace {

class DevScene : public GameRunTest {
 protected:
  int Run(const std::string& args, std::string& err) {
    std::filesystem::create_directories(dir_);
    std::string errFile = (dir_ / "stderr.txt").string();
    std::string cmd = std::string(GK_GAME_BINARY) + " --headless --seed 11 --data-dir " + dir_.string() + " " + args + " 2>" + errFile;
    int rc = std::system(cmd.c_str());
    std::ifstream in(errFile);
    err.assign(std::istreambuf_iterator<char>(in), {});
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
};

TEST_F(DevScene, TheArenaGroundFightsToAWinnerAndDrawsBothSides) {
  std::string err;
  ASSERT_EQ(Run("--scene ArenaGround --seconds 60 --screenshot " + (dir_ / "shot.png").string(), err), 0) << err;
  EXPECT_NE(err.find("Scene loaded: ArenaGround"), std::string::npos) << err;
  EXPECT_NE(err.find("ArenaGround at 5 s"), std::string::npos) << err;
  EXPECT_NE(err.find("wins at"), std::string::npos) << err;
  EXPECT_EQ(err.find("[error]"), std::string::npos) << err;
  EXPECT_GT(std::filesystem::file_size(dir_ / "shot.png"), 1000u);
}

TEST_F(DevScene, AnUnknownSceneEndsTheRunWithAnError) {
  std::string err;
  EXPECT_NE(Run("--scene NoSuchScene --frames 5", err), 0);
}

}  // namespace
