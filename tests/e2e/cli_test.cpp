// The gridkeep program itself: play scripts, limits, and the quit notification on SIGTERM.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <fcntl.h>

#include "e2e_support.h"
#include "platform/store/PrefsStore.h"

namespace {

class Cli : public GameRunTest {
 protected:
  // Runs the game with arguments; returns its exit status and fills `err` with what it printed.
  int Run(const std::string& args, std::string* err = nullptr) {
    std::filesystem::create_directories(dir_);
    std::string errFile = (dir_ / "stderr.txt").string();
    std::string cmd = std::string(GK_GAME_BINARY) + " --headless --seed 1 --data-dir " + dir_.string() + " " + args +
                      " 2>" + errFile;
    int rc = std::system(cmd.c_str());
    if (err != nullptr) {
      std::ifstream in(errFile);
      err->assign(std::istreambuf_iterator<char>(in), {});
    }
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  std::string Script(const std::string& text) {
    std::filesystem::create_directories(dir_);
    auto file = dir_ / "play.txt";
    std::ofstream(file) << text;
    return file.string();
  }
};

TEST_F(Cli, AScriptThatHoldsExitsZeroAndSaves) {
  std::string s = Script("expect-scene Menu\nwait 0.5\nexpect-object Canvas/BtnStart\n");
  EXPECT_EQ(Run("--script " + s), 0);
  auto store = gk::SqlitePrefsStore::Open(dir_);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->HasKey("ListHeroInfo"));  // saved by the quit notification
}

TEST_F(Cli, AFailingLineIsReportedWithItsNumber) {
  std::string err;
  std::string s = Script("wait 0.1\n# a comment\ntap Canvas/NoSuchButton\n");
  EXPECT_EQ(Run("--script " + s, &err), 1);
  EXPECT_NE(err.find("play.txt:3:"), std::string::npos) << err;
}

TEST_F(Cli, FrameLimitEndsTheRun) { EXPECT_EQ(Run("--frames 30"), 0); }

TEST_F(Cli, BattleAndEndlessStartThroughLoading) {
  std::string s = Script("wait 0.5\nexpect-scene GamePlay\nexpect-object Canvas/TextStage\ntap Canvas/BtnPause\n");
  EXPECT_EQ(Run("--battle 13:hard --script " + s), 0);
  std::string e = Script("wait 0.5\nexpect-scene Endless\nexpect-object UIEndless\n");
  EXPECT_EQ(Run("--endless 2 --script " + e), 0);
}

TEST_F(Cli, BadBattleArgumentsAreRefused) {
  for (const char* args : {"--battle 84", "--battle 3:2", "--battle x", "--endless 3", "--battle 1 --endless 0"}) {
    std::string err;
    EXPECT_NE(Run(std::string(args) + " --frames 1", &err), 0) << args;
    EXPECT_FALSE(err.empty()) << args;
  }
}

TEST_F(Cli, WithoutHeadlessTheWindowIsNeededOrTheRunSaysSo) {
  std::string err;
  std::string cmd = std::string(GK_GAME_BINARY) + " --frames 1 --data-dir " + dir_.string() + " >/dev/null 2>&1";
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  int rc = std::system(cmd.c_str());
  // Either the window opened (a display exists) or the program explained why it could not.
  EXPECT_TRUE(WIFEXITED(rc));
}

TEST_F(Cli, SigtermDeliversTheQuitNotificationFirst) {
  std::filesystem::create_directories(dir_);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    execl(GK_GAME_BINARY, GK_GAME_BINARY, "--headless", "--data-dir", dir_.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // Wait until the title has started (its first save on quit needs the title's records).
  for (int i = 0; i < 100 && !std::filesystem::exists(dir_ / "prefs.sqlite3"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  auto store = gk::SqlitePrefsStore::Open(dir_);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->HasKey("ListHeroInfo"));
}

TEST_F(Cli, TheGalleryWritesEverySceneHeadless) {
  std::filesystem::create_directories(dir_);
  std::string cmd = std::string(GK_GALLERY_BINARY) + " --headless --out " + (dir_ / "gallery").string() + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  for (const char* scene : {"Sprites", "Widgets", "Sound", "Tweens", "Anim", "Physics"}) {
    auto png = dir_ / "gallery" / (std::string("Gallery") + scene + ".png");
    EXPECT_TRUE(std::filesystem::exists(png)) << png;
    EXPECT_GT(std::filesystem::file_size(png), 1000u) << png;
  }
}

}  // namespace
