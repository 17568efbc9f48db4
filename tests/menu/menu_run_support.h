#pragma once
// Shared by the whole-game tests of the menu: a game run in a temporary data folder with the test
// doubles of the platform services, fresh terms, and a trusted clock standing still at `Start()` in a
// zone without offset.
#include <fstream>

#include "platform/clock/TrustedClock.h"
#include "platform/i18n/Localization.h"
#include "platform/services/Services.h"
#include "platform/services/TestServices.h"
#include "platform/testing/ScriptRunner.h"
#include "tests/e2e/e2e_support.h"

class MenuRunTest : public GameRunTest {
 protected:
  explicit MenuRunTest(gk::DateTime start) : start_(start) {}
  void SetUp() override {
    GameRunTest::SetUp();
    services = gk::Services::InstallTestDoubles();
    gk::Localization::Clear();
    gk::SetLocalUtcOffsetForTests(gk::TimeSpan{});
    gk::TrustedClock::SetNowForTests(start_);
  }
  void TearDown() override {
    gk::TrustedClock::ResetForTests();
    gk::SetLocalUtcOffsetForTests(std::nullopt);
    gk::Services::UseDesktop();
    gk::Localization::Clear();
    GameRunTest::TearDown();
  }
  gk::DateTime Start() const { return start_; }
  // Runs a play script of the source tree (a path from its root) and expects no error logged.
  static void RunPlay(gk::GameSession& s, const std::string& script) {
    std::ifstream in(std::filesystem::path(GK_SOURCE_DIR) / script);
    ASSERT_TRUE(in.good()) << script;
    gk::LogCapture log;
    gk::ScriptResult r = gk::RunScript(s, in);
    ASSERT_TRUE(r.ok) << "line " << r.line << ": " << r.message;
    EXPECT_EQ(log.Count(gk::LogLevel::Error), 0);
  }
  // The first run as one play script: its parts under tests/e2e/firstrun, from the first battle to
  // the third.
  static std::string FirstRunScript() {
    std::string script;
    for (const char* part : {"battle1", "summons", "heroes", "battle2", "battle3"}) {
      std::ifstream in(std::filesystem::path(GK_SOURCE_DIR) / "tests/e2e/firstrun" / (std::string(part) + ".play"));
      EXPECT_TRUE(in.good()) << part;
      script += std::string((std::istreambuf_iterator<char>(in)), {}) + "\n";
    }
    return script;
  }
  // Restarts the game and taps through the title into the hub.
  static void RestartToHub(gk::GameSession& s) {
    s.Restart();
    s.StepFrames(2);
    ASSERT_TRUE(s.Tap("Canvas/BtnStart"));
    ASSERT_TRUE(s.StepUntil([&] { return s.SceneName() == "Main"; }, 5));
    s.StepFrames(2);
  }
  gk::TestServiceSet services{};

 private:
  gk::DateTime start_;
};
