/*
 * Checks a clock that either follows the wall time or stands at a time set by the test, read as
 * local time through Now and as UTC through UtcNow. The clock and the device offset are shared by
 * the whole process, so the fixture pins the offset to +7 h and resets the clock around each test.
 * Comparisons with the running clock allow a minute of slack; those with a fixed time are exact.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/clock/DateTime.h"
#include "platform/clock/TrustedClock.h"

namespace gk {
namespace {

constexpr int64_t kH = kTicksPerHour;

class TrustedClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLocalUtcOffsetForTests(TimeSpan{7 * kH});
    TrustedClock::ResetForTests();
  }
  void TearDown() override {
    // Undoes a fixed or advanced time, which would otherwise carry over into whatever runs next in
    // this process.
    TrustedClock::ResetForTests();
    SetLocalUtcOffsetForTests(std::nullopt);
  }
};

// Reads the system clock without going through the class under test. It counts from 1970, so the
// ticks up to then are added.
int64_t SystemUtcTicks() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  return kUnixEpochTicks + std::chrono::duration_cast<Ticks>(since).count();
}

TEST_F(TrustedClockTest, StartsAtTheWallTimeInBothKinds) {
  const DateTime utc = TrustedClock::UtcNow();
  const DateTime local = TrustedClock::Now();
  EXPECT_EQ(utc.kind, DateTimeKind::Utc);
  EXPECT_EQ(local.kind, DateTimeKind::Local);
  // Same instant, seen through the device offset; a minute of slack for a slow machine.
  EXPECT_NEAR(static_cast<double>(local.ticks - utc.ticks), static_cast<double>(7 * kH), 60.0 * kTicksPerSecond);
  EXPECT_NEAR(static_cast<double>(utc.ticks - SystemUtcTicks()), 0.0, 60.0 * kTicksPerSecond);
  const std::string stamp = local.ToBinaryText();
  // A minus and 19 digits: the form a present-day local stamp takes.
  EXPECT_EQ(stamp.size(), 20u);
  EXPECT_EQ(stamp[0], '-');
}

TEST_F(TrustedClockTest, NeverRunsBackwards) {
  DateTime last = TrustedClock::Now();
  for (int i = 0; i < 10000; ++i) {
    const DateTime now = TrustedClock::Now();
    // Equal readings are allowed, since two calls may fall on the same tick.
    ASSERT_GE(now.ticks, last.ticks);
    last = now;
  }
}

TEST_F(TrustedClockTest, FixedNowStandsStillUntilAdvanced) {
  const DateTime fixed = DateTime::FromParts(2026, 12, 27, 19, 0, 0, DateTimeKind::Local);
  TrustedClock::SetNowForTests(fixed);
  EXPECT_EQ(TrustedClock::Now().ticks, fixed.ticks);
  EXPECT_EQ(TrustedClock::Now().ticks, fixed.ticks);
  EXPECT_EQ(TrustedClock::Now().kind, DateTimeKind::Local);
  EXPECT_EQ(TrustedClock::UtcNow().ToString(), "2026-12-27 12:00:00");
  EXPECT_EQ(TrustedClock::UtcNow().kind, DateTimeKind::Utc);

  TrustedClock::AdvanceForTests(TimeSpan::FromMinutes(90));
  EXPECT_EQ(TrustedClock::Now().ToString(), "2026-12-27 20:30:00");
  // A negative step is accepted and moves the fixed time back.
  TrustedClock::AdvanceForTests(TimeSpan::FromSeconds(-30));
  EXPECT_EQ(TrustedClock::Now().ToString(), "2026-12-27 20:29:30");

  // A restart re-reads the wall time only for the real clock; the fixed time stays.
  TrustedClock::Restart();
  EXPECT_EQ(TrustedClock::Now().ToString(), "2026-12-27 20:29:30");
}

TEST_F(TrustedClockTest, FixedNowGivenInUtcIsTakenAsThatInstant) {
  TrustedClock::SetNowForTests(DateTime::FromParts(2026, 12, 27, 12, 0, 0, DateTimeKind::Utc));
  // The instant is kept and shown at +7 h, so 12:00 UTC reads as 19:00.
  EXPECT_EQ(TrustedClock::Now().ToString(), "2026-12-27 19:00:00");
  EXPECT_EQ(TrustedClock::Now().kind, DateTimeKind::Local);
}

TEST_F(TrustedClockTest, AdvancingTheRunningClockMovesItForward) {
  const DateTime before = TrustedClock::Now();
  TrustedClock::AdvanceForTests(TimeSpan::FromDays(2));
  const TimeSpan moved = TrustedClock::Now() - before;
  // Time also passes between the two readings, so two days is the lower limit and a minute more
  // the upper.
  EXPECT_GE(moved.ticks, 2 * kTicksPerDay);
  EXPECT_LT(moved.ticks, 2 * kTicksPerDay + 60 * kTicksPerSecond);
}

TEST_F(TrustedClockTest, ResetReturnsToTheRealClock) {
  // A date decades back, so a fixed time that survived the reset would miss the one-minute window
  // by far.
  TrustedClock::SetNowForTests(DateTime::FromParts(2001, 1, 1, 0, 0, 0, DateTimeKind::Local));
  TrustedClock::ResetForTests();
  EXPECT_NEAR(static_cast<double>(TrustedClock::UtcNow().ticks - SystemUtcTicks()), 0.0, 60.0 * kTicksPerSecond);
}

TEST_F(TrustedClockTest, StampOfNowIsALocalStampThatReadsBack) {
  // The 4321 extra ticks are less than a millisecond and would be lost if the stamp were rounded.
  TrustedClock::SetNowForTests(DateTime::FromParts(2026, 12, 27, 19, 0, 0, DateTimeKind::Local).AddTicks(4321));
  const std::string stamp = TrustedClock::Now().ToBinaryText();
  ASSERT_EQ(stamp.size(), 20u);
  EXPECT_EQ(stamp[0], '-');
  const auto back = DateTime::FromBinaryText(stamp);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->ticks, TrustedClock::Now().ticks);
  EXPECT_EQ(back->kind, DateTimeKind::Local);
}

}  // namespace
}  // namespace gk
