#pragma once
// Shared by the economy's play-script roads: the whole game on a trusted clock standing at a fixed
// local time in a zone without offset, and a script of a test folder played to its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/clock/TrustedClock.h"
#include "platform/testing/ScriptRunner.h"
#include "tests/e2e/e2e_support.h"

class ClockedRoad : public GameRunTest {
 protected:
  void SetUp() override {
    GameRunTest::SetUp();
    gk::SetLocalUtcOffsetForTests(gk::TimeSpan{});
    gk::TrustedClock::SetNowForTests(gk::DateTime::FromParts(2026, 5, 2, 18, 30, 0, gk::DateTimeKind::Local));
  }
  void TearDown() override {
    gk::TrustedClock::ResetForTests();
    gk::SetLocalUtcOffsetForTests(std::nullopt);
    GameRunTest::TearDown();
  }
  // Plays `folder`/`file` (under tests/) on the session; a failing line fails the test.
  static void PlayScript(gk::GameSession& s, const char* folder, const char* file) {
    std::ifstream script(std::filesystem::path(GK_SOURCE_DIR) / "tests" / folder / file);
    ASSERT_TRUE(script.good()) << file;
    gk::ScriptResult r = gk::RunScript(s, script);
    ASSERT_TRUE(r.ok) << file << " line " << r.line << ": " << r.message;
  }
};
