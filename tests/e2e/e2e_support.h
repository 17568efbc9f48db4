#pragma once
// A fixture for whole-game runs: a fresh data folder per test, removed afterwards, and the options
// that boot a given game in it, and a stage's play script run through the program itself.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/Game.h"
#include "battle/BattlePaths.h"
#include "platform/clock/TrustedClock.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Backend.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/testing/GameSession.h"
#include "platform/testing/ScriptRunner.h"
#include "state/scenes/MenuController.h"
#include "state/GameManager.h"

#ifdef GK_GAME_BINARY  // the e2e program knows where the game is
// What a run of the program itself left: whether it exited, its exit code and what it wrote to
// stderr (the log).
struct GameRun {
  bool exited = false;
  int code = -1;
  std::string log;
};

// `gridkeep --headless --seed SEED --data-dir DATA --battle STAGE --script SCRIPT`, its stderr kept
// in DATA/stderr.txt.
inline GameRun RunBattleScript(const std::filesystem::path& data, int stage, const std::filesystem::path& script,
                               int seed = 1) {
  std::filesystem::path err = data / "stderr.txt";
  std::string cmd = std::string(GK_GAME_BINARY) + " --headless --seed " + std::to_string(seed) + " --data-dir " +
                    data.string() + " --battle " + std::to_string(stage) + " --script " + script.string() + " 2>" +
                    err.string();
  int rc = std::system(cmd.c_str());
  std::ifstream in(err);
  GameRun run;
  run.log.assign(std::istreambuf_iterator<char>(in), {});
  run.exited = WIFEXITED(rc);
  run.code = run.exited ? WEXITSTATUS(rc) : -1;
  return run;
}
#endif

class GameRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("gk-e2e-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    gk::SetLogToStderr(false);
    // A script's `clock +SECONDS` moves this process's clock: each test starts on the wall time.
    gk::TrustedClock::ResetForTests();
    // The off-screen frame: sprites, touches, keys and screenshots work as in a headless run.
    if (!gk::DisplayIsOpen()) gk::OpenDisplay(gk::BackendOptions{});
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    gk::TrustedClock::ResetForTests();
    gk::SetLogToStderr(true);
  }
  // Options that register `registerGame` (the real game by default) in a clean registry.
  gk::SessionOptions Options(std::function<void()> registerGame = gridkeep::RegisterGame,
                             std::function<void()> resetGameState = gridkeep::ResetGameState) {
    gk::SessionOptions o;
    o.dataDir = dir_;
    o.registerGame = [registerGame] {
      gk::SceneManager::ClearRegistrations();
      registerGame();
    };
    o.resetGameState = std::move(resetGameState);
    return o;
  }
  // Runs `gridkeep --headless --seed 1 --battle <stage> --script tests/e2e/<folder>/stage<stage>.play`
  // in its own data folder: the exit code (-1 when it did not exit) and what it wrote to stderr.
#ifdef GK_GAME_BINARY  // the e2e program's own: it knows where the game binary is
  struct ScriptRun {
    int exitCode = -1;
    std::string stderrText;
  };
  ScriptRun RunStageScript(const std::string& folder, int stage) {
    ScriptRun out;
    std::filesystem::path data = dir_ / std::to_string(stage);
    std::filesystem::create_directories(data);
    std::filesystem::path script =
        std::filesystem::path(GK_SOURCE_DIR) / ("tests/e2e/" + folder + "/stage" + std::to_string(stage) + ".play");
    if (!std::filesystem::exists(script)) {
      out.stderrText = "no script " + script.string();
      return out;
    }
    GameRun run = RunBattleScript(data, stage, script);
    out.stderrText = run.log;
    out.exitCode = run.code;
    return out;
  }
#endif
  // Goes through "Loading" into campaign stage `stage` in `mode`, as the stage panel sends it;
  // true once the battle scene has run two frames.
  static bool EnterStage(gk::GameSession& s, int stage, int mode) {
    GameManager::stage = stage;
    GameManager::key_modeStage = mode;
    GameManager::indexLoading = 2;
    gk::SceneManager::LoadScene(BattlePaths::kLoading);
    if (!s.StepUntil([&] { return s.SceneName() == BattlePaths::kGamePlay; }, 5)) return false;
    s.StepFrames(2);
    return true;
  }
  std::filesystem::path dir_;
};

// Whole-game runs on the desktop services in the test's data folder, with play scripts from a
// folder under tests/e2e and a saved player past the tutorial to start from.
class DesktopRunTest : public GameRunTest {
 protected:
  void SetUp() override {
    GameRunTest::SetUp();
    gk::Services::UseDesktop();
    gk::Services::SetDataDir(dir_);
  }
  void TearDown() override {
    gk::Settings::ClearOverrides();
    gk::Services::SetDataDir({});
    gk::Services::UseDesktop();
    GameRunTest::TearDown();
  }
  // Runs tests/e2e/<folder>/<file> on the session; fails the test at the first failing command.
  static void PlayFrom(gk::GameSession& s, const std::string& folder, const std::string& file) {
    std::ifstream in(std::string(GK_SOURCE_DIR) + "/tests/e2e/" + folder + "/" + file);
    ASSERT_TRUE(in) << file;
    gk::ScriptResult r = gk::RunScript(s, in);
    ASSERT_TRUE(r.ok) << file << ":" << r.line << ": " << r.message;
  }
  // A player past the tutorial at stage 30, named; `more` changes the state further before the
  // session quits and saves. Returns the gems it holds.
  int SavePlayer(const std::function<void()>& more = {}) {
    gk::GameSession s(Options());
    EXPECT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 5));
    GameManager::tutorial = 20;
    GameManager::key_stage = 30;
    GameManager::nickName = "Mai";
    GameManager::tipGame.assign(GameManager::tipGame.size(), 1);
    if (more) more();
    return GameManager::totalGem;
  }  // quitting saves
};
