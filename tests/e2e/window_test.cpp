// The game in a window (needs a display; scripts/test starts a virtual one): it names the renderer
// it draws with, and still runs when no accelerated renderer can start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

#include "e2e_support.h"

namespace {

class Window : public GameRunTest {
 protected:
  // Runs the game in a window for a few frames; its exit status, and what it printed in `err`.
  int RunWindowed(const std::string& env, std::string& err) {
    std::filesystem::create_directories(dir_);
    std::string errFile = (dir_ / "stderr.txt").string();
    std::string cmd = env + " " + GK_GAME_BINARY + " --frames 20 --seed 1 --set vsync=false --set audioEnabled=false --data-dir " +
                      dir_.string() + " --screenshot " + (dir_ / "shot.png").string() + " 2>" + errFile;
    int rc = std::system(cmd.c_str());
    std::ifstream in(errFile);
    err.assign(std::istreambuf_iterator<char>(in), {});
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  void SetUp() override {
    GameRunTest::SetUp();
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') GTEST_SKIP() << "no display for a window";
  }
};

TEST_F(Window, TheRunNamesTheRendererItDrawsWith) {
  std::string err;
  ASSERT_EQ(RunWindowed("", err), 0) << err;
  EXPECT_NE(err.find("Renderer: "), std::string::npos) << err;
  if (err.find("(accelerated") != std::string::npos) EXPECT_NE(err.find("(accelerated, no vsync)"), std::string::npos) << err;
  EXPECT_GT(std::filesystem::file_size(dir_ / "shot.png"), 1000u);
}

TEST_F(Window, WithoutAnAcceleratedRendererTheGameRunsOnSoftware) {
  std::string err;
  const std::string noGl = "SDL_OPENGL_LIBRARY=/nonexistent/libGL.so SDL_VIDEO_GL_DRIVER=/nonexistent/libGL.so "
                           "SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so";
  ASSERT_EQ(RunWindowed(noGl, err), 0) << err;
  EXPECT_NE(err.find("Renderer: software (the accelerated renderer could not start"), std::string::npos) << err;
  EXPECT_GT(std::filesystem::file_size(dir_ / "shot.png"), 1000u);
}

}  // namespace
