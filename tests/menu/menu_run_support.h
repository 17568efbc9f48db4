#pragma once
// Shared by the whole-game tests of the menu: a game run in a temporary data folder with the test
// doubles of the platform services, fresh terms, and a trusted clock standing still at `Start()` in a
// zone without offset.
#include "platform/clock/TrustedClock.h"
#include "platform/i18n/Localization.h"
#include "platform/services/Services.h"
#include "platform/services/TestServices.h"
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
  gk::TestServiceSet services{};

 private:
  gk::DateTime start_;
};
