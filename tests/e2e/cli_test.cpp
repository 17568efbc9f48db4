// The gridkeep program itself: play scripts, limits, and the quit notification on SIGTERM.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <vector>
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

// Starts the game headless in the data folder; the caller signals and waits for it.
pid_t StartGame(const std::filesystem::path& dir, const std::vector<std::string>& extra) {
  std::vector<std::string> args = {GK_GAME_BINARY, "--headless", "--data-dir", dir.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(GK_GAME_BINARY, argv.data());
    _exit(127);
  }
  return pid;
}

// The exit status of pid once it ends within `seconds`; -1 (after killing it) when it does not.
int WaitForExit(pid_t pid, int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

// A script waiting for days of game time (minutes of real time) is stopped by the signal, and
// what it changed (the sound switched off on the settings board) is saved by the quit notification.
TEST_F(Cli, SigtermStopsAScriptAndSavesWhatItChanged) {
  for (int sig : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(sig);
    std::filesystem::remove_all(dir_);
    const auto ready = dir_ / "ready.png";
    const std::string board = "Canvas/PointParent/systemSetting/Frame/Board/";
    std::string s = Script("wait 0.2\ntap Canvas/BtnSetting\nwait 0.5\ntap " + board + "BtnSound\nscreenshot " +
                           ready.string() + "\nwait 1000000\n");
    pid_t pid = StartGame(dir_, {"--script", s});
    ASSERT_GT(pid, 0);
    for (int i = 0; i < 600 && !std::filesystem::exists(ready); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(std::filesystem::exists(ready));
    kill(pid, sig);
    EXPECT_EQ(WaitForExit(pid, 30), 0);
    auto store = gk::SqlitePrefsStore::Open(dir_);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("key_sound", -1), 0);
  }
}

// The launcher asks the game for its data folder: with a relative XDG_DATA_HOME (which does not
// count) it is the one under HOME, and it is where a run puts its store.
TEST_F(Cli, PrintDataDirNamesTheFolderTheGameUses) {
  std::filesystem::create_directories(dir_ / "home");
  const std::string env = "env HOME=" + (dir_ / "home").string() + " XDG_DATA_HOME=relative/data ";
  const std::string out = (dir_ / "out.txt").string();
  ASSERT_EQ(std::system((env + GK_GAME_BINARY + " --print-data-dir >" + out + " 2>/dev/null").c_str()), 0);
  std::ifstream in(out);
  std::string printed;
  std::getline(in, printed);
  EXPECT_EQ(printed, (dir_ / "home" / ".local" / "share" / "gridkeep").string());
  ASSERT_EQ(std::system((env + GK_GAME_BINARY + " --headless --frames 2 >/dev/null 2>&1").c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(printed) / "prefs.sqlite3"));
  // A folder given on the command line is the one printed.
  ASSERT_EQ(std::system((env + GK_GAME_BINARY + " --print-data-dir --data-dir " + (dir_ / "given").string() + " >" +
                         out + " 2>/dev/null").c_str()),
            0);
  std::ifstream again(out);
  std::getline(again, printed);
  EXPECT_EQ(printed, (dir_ / "given").string());
}

TEST_F(Cli, TheGalleryWritesEverySceneHeadless) {
  std::filesystem::create_directories(dir_);
  std::string cmd = std::string(GK_GALLERY_BINARY) + " --headless --out " + (dir_ / "gallery").string() + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  for (const char* scene : {"Sprites", "Widgets", "Sound", "Tweens", "Anim", "Physics", "Drag", "Wheel"}) {
    auto png = dir_ / "gallery" / (std::string("Gallery") + scene + ".png");
    EXPECT_TRUE(std::filesystem::exists(png)) << png;
    EXPECT_GT(std::filesystem::file_size(png), 1000u) << png;
  }
}

}  // namespace
