// The whole-game harness and the script runner, driven against a tiny two-scene game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <sstream>

#include "platform/clock/TrustedClock.h"
#include "platform/core/Engine.h"
#include "platform/core/Hooks.h"
#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"
#include "platform/testing/GameSession.h"
#include "platform/testing/ScriptRunner.h"
#include "e2e_support.h"

using namespace gk;

namespace {

// Lives in process memory, unlike the stored "launches" count that the same click raises. The two
// together show what a restart does: after one tap and a restart, this is back to 0 while
// "launches" still reads 1.
int g_starts = 0;  // a "global of the game" that ResetGameState clears

// A disabled button returns false before it counts, logs or loads anything, and the tap on it
// reports false. The log text is matched by the expect-log scripts below, so the two must change
// together.
struct StartButton : Component, Clickable {
  bool interactable = true;
  bool Click() override {
    if (!interactable) return false;
    Prefs().SetInt("launches", Prefs().GetInt("launches") + 1);
    ++g_starts;
    LogDebug("tiny game: started");
    SceneManager::LoadScene("Main");
    return true;
  }
};

// Shows "Late" half a second (30 frames of 1/60 s) after the scene opens.
struct AppearsLater : Component {
  // Compared with ==, so the object is created once per scene load. The scripts lean on the
  // timing: waiting up to 1 s finds it, while 0.25 s, about 15 frames, ends too early.
  int frames = 0;
  void Update() override {
    if (++frames == 30) GameObject::Create("Late");
  }
};

// Sets values without committing them, so a test that finds them on disk shows that the session
// did the commit. Separate keys keep the resume from overwriting the mark left by the pause.
struct SavesOnPause : Component {
  void OnApplicationPause(bool paused) override { Prefs().SetInt(paused ? "paused" : "resumed", 1); }
  void OnApplicationQuit() override { Prefs().SetInt("quit", 1); }
};

void RegisterTinyGame() {
  SceneManager::RegisterScene("Title", [](Scene&) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject::Create("BtnStart", &canvas->transform())->AddComponent<StartButton>();
    GameObject::Create("Disabled", &canvas->transform())->AddComponent<StartButton>()->interactable = false;
    GameObject* saver = GameObject::Create("Saver");
    saver->AddComponent<SavesOnPause>();
    // Keeps the saver alive when Main replaces Title; the restart test quits from Main and still
    // expects "quit" to be stored.
    DontDestroyOnLoad(saver);
  });
  SceneManager::RegisterScene("Main", [](Scene&) { GameObject::Create("Hub")->AddComponent<AppearsLater>(); });
}

class HarnessTest : public GameRunTest {
 protected:
  // Pairs the scene registration with the reset of the game's global. Sessions in one test share
  // the process, so without the reset a second session would start with the first one's count.
  gk::SessionOptions Options() { return GameRunTest::Options(RegisterTinyGame, [] { g_starts = 0; }); }
};

TEST_F(HarnessTest, BootTapStepAndRestartOnTheSameDataFolder) {
  GameSession s(Options());
  ASSERT_TRUE(s.booted());
  EXPECT_EQ(s.SceneName(), "Title");
  ASSERT_NE(s.Find("Canvas/BtnStart"), nullptr);
  EXPECT_FALSE(s.Tap("Canvas/Disabled"));
  EXPECT_TRUE(s.Tap("Canvas/BtnStart"));
  // Gives the scene change requested by the tap a frame to take effect before the name is checked.
  s.StepFrames(1);
  EXPECT_EQ(s.SceneName(), "Main");
  EXPECT_EQ(g_starts, 1);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "prefs.sqlite3"));

  s.Restart();  // a new process on the same folder
  EXPECT_EQ(g_starts, 0);
  EXPECT_EQ(s.SceneName(), "Title");
  EXPECT_EQ(Prefs().GetInt("launches"), 1);
  EXPECT_EQ(Prefs().GetInt("quit"), 1);  // delivered, and committed, before the old run closed
}

TEST_F(HarnessTest, PauseAndResumeNotificationsAreCommittedAtOnce) {
  GameSession s(Options());
  s.Pause();
  s.Resume();
  // Read the file with a second store, as another process would.
  auto other = SqlitePrefsStore::Open(dir_);
  // Asserted because the next lines dereference it. The session is still open here, so the values
  // cannot have come from its closing.
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->GetInt("paused"), 1);
  EXPECT_EQ(other->GetInt("resumed"), 1);
}

TEST_F(HarnessTest, ScriptsRunCommandsAndStopAtTheFirstFailureWithItsLine) {
  struct Case {
    const char* script;
    bool ok;
    int line;
    const char* fragment;
  };
  const Case cases[] = {
      {"# start\nexpect-scene Title\ntap Canvas/BtnStart\nwait 0.5\nexpect-scene Main\nexpect-object Hub\n", true, 0, ""},
      {"expect-scene Main\n", false, 1, "expected scene Main"},
      {"wait 0.1\n\ntap Canvas/Nope\nexpect-scene Main\n", false, 3, "cannot tap"},
      {"frames 2\nwait soon\n", false, 2, "expected a number"},
      {"jump 3\n", false, 1, "unknown command"},
      {"touch 10\n", false, 1, "touch X Y"},
      {"frames 1\r\nexpect-object Canvas/BtnStart\r\n", true, 0, ""},
      // Debug lines count too, though they never reach standard error.
      {"tap Canvas/BtnStart\nexpect-log tiny game: started\n", true, 0, ""},
      {"expect-log tiny game: started\ntap Canvas/BtnStart\n", false, 1, "no log line so far"},
      {"tap Canvas/BtnStart\nexpect-log tiny game: stopped\n", false, 2, "tiny game: stopped"},
      {"expect-log\n", false, 1, "expect-log TEXT"},
      {"wait-for Canvas/BtnStart 0\n", true, 0, ""},  // already there: no frame needed
      {"tap Canvas/BtnStart\nwait-for Hub 2\nexpect-scene Main\n", true, 0, ""},
      {"wait-for Hub 0.5\n", false, 1, "no active object at Hub within 0.5 s"},
      {"tap Canvas/BtnStart\nwait-for Late 1\nexpect-object Late\n", true, 0, ""},
      {"tap Canvas/BtnStart\nwait-for Late 0.25\n", false, 2, "no active object at Late within 0.25 s"},
      {"wait-for Hub\n", false, 1, "wait-for PATH SECONDS"},
      {"wait-for Hub soon\n", false, 1, "wait-for PATH SECONDS"},
      // One of several paths: whichever comes first ends the wait.
      {"tap Canvas/BtnStart\nwait-for Nope|Hub 2\nexpect-scene Main\n", true, 0, ""},
      {"wait-for Canvas/BtnStart|Nope 0\n", true, 0, ""},
      {"wait-for Nope|Other 0.25\n", false, 1, "no active object at Nope|Other within 0.25 s"},
      {"wait-for Hub| 1\n", false, 1, "wait-for PATH[|PATH...] SECONDS"},
      // try-tap: nothing happens where there is nothing to press, or it cannot be pressed
      {"try-tap Canvas/Nope\ntry-tap Canvas/Disabled\nexpect-scene Title\ntry-tap Canvas/BtnStart\nwait 0.5\n"
       "expect-scene Main\n",
       true, 0, ""},
      {"clock 60\n", false, 1, "clock +SECONDS"},
      {"clock +soon\n", false, 1, "clock +SECONDS"},
  };
  for (const auto& c : cases) {
    // Each case gets a new session, so scene and log start afresh; the script expecting "started"
    // before its tap must fail even though earlier cases logged it. The data folder is shared, so
    // no case should depend on stored counts.
    GameSession s(Options());
    std::istringstream in(c.script);
    ScriptResult r = RunScript(s, in);
    EXPECT_EQ(r.ok, c.ok) << c.script;
    EXPECT_EQ(r.line, c.line) << c.script;
    EXPECT_NE(r.message.find(c.fragment), std::string::npos) << r.message;
  }
}

TEST_F(HarnessTest, TheClockCommandMovesTheTrustedClockForward) {
  GameSession s(Options());
  const DateTime before = TrustedClock::Now();
  std::istringstream in("clock +86400\nclock +0.5\n");
  ScriptResult r = RunScript(s, in);
  const TimeSpan moved = TrustedClock::Now() - before;
  // Done after measuring but before the assertion, which leaves the test on failure and would
  // otherwise pass the shifted clock on to later tests.
  TrustedClock::ResetForTests();
  ASSERT_TRUE(r.ok) << r.message;
  // Both commands must add up: 86400 + 0.5. The upper bound leaves 60 s for real time passing
  // during the run.
  EXPECT_GE(moved, TimeSpan::FromSeconds(86400.5));
  EXPECT_LT(moved, TimeSpan::FromSeconds(86400.5 + 60));
}

TEST_F(HarnessTest, AnUnwritableDataFolderFallsBackToMemory) {
  std::filesystem::create_directories(dir_);
  // The temporary stream closes at the end of the statement, so the file exists before the session
  // tries to use it as a folder.
  std::ofstream(dir_ / "blocker") << "x";
  SessionOptions o = Options();
  o.dataDir = dir_ / "blocker" / "sub";  // a file stands where a folder should be
  // Must exist before the session, since the error is logged while the session is being
  // constructed.
  LogCapture log;
  GameSession s(o);
  EXPECT_TRUE(s.booted());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "memory"));
  Prefs().SetInt("x", 1);
  EXPECT_EQ(Prefs().GetInt("x"), 1);
}

}  // namespace
