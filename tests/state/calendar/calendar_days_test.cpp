// Calendar day gaps and the monthly package's stamp.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"
#include "state/GameManager.h"
#include "state/GameStateReset.h"
#include "state/calendar/CalendarDays.h"

using gk::DateTime;

namespace {

DateTime D(int y, int m, int d, int h = 12) { return DateTime::FromParts(y, m, d, h, 0, 0, gk::DateTimeKind::Local); }

TEST(CalendarDaysTest, CountsWallCalendarDaysAcrossLeapYearEndsAndYearBoundaries) {
  struct Case {
    DateTime from, to;
    int days;
  };
  const Case cases[] = {
      {D(2026, 3, 14, 9), D(2026, 3, 14, 23), 0},  // the same date, whatever the hours
      {D(2026, 3, 14, 23), D(2026, 3, 15, 0), 1},  // one minute apart, across midnight
      {D(2024, 12, 31), D(2025, 1, 1), 1},          // a leap year's last day (day 366) to New Year
      {D(2024, 12, 30), D(2025, 1, 2), 3},
      {D(2025, 12, 31), D(2026, 1, 1), 1},          // a common year's end
      {D(2024, 2, 28), D(2024, 3, 1), 2},           // through 29 February
      {D(2023, 2, 28), D(2023, 3, 1), 1},
      {D(2025, 12, 20), D(2026, 1, 9), 20},         // the monthly package's ten-day gaps, over New Year
      {D(2024, 1, 1), D(2025, 1, 1), 366},
      {D(2099, 12, 31), D(2100, 3, 1), 60},         // 2100 is not a leap year
      {D(2026, 3, 15), D(2026, 3, 14), -1},         // the clock went back
  };
  for (const Case& c : cases)
    EXPECT_EQ(CalendarDays::Between(c.from, c.to), c.days) << c.from.ToString() << " -> " << c.to.ToString();
}

TEST(CalendarDaysTest, OlderDayNumbersReadAsTheLaterOfTheirDates) {
  // 31 December 2024 (day 366) and 1 January 2025 share a number; it reads as the later.
  EXPECT_EQ(CalendarDays::DayNumber(D(2024, 12, 31)), CalendarDays::DayNumber(D(2025, 1, 1)));
  EXPECT_EQ(CalendarDays::FromDayNumber(CalendarDays::DayNumber(D(2025, 1, 1))).ToString(), "2025-01-01 00:00:00");
  for (DateTime d : {D(2026, 3, 14), D(2025, 12, 31), D(2024, 2, 29), D(2024, 12, 30)})
    EXPECT_EQ(CalendarDays::Between(CalendarDays::FromDayNumber(CalendarDays::DayNumber(d)), d), 0) << d.ToString();
}

class MonthlyStampTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gk::SetLogToStderr(false);
    ResetGameState();
    gk::SetPrefs(std::make_unique<gk::MemoryPrefsStore>());
  }
  void TearDown() override {
    gk::SetPrefs(nullptr);
    ResetGameState();
    gk::SetLogToStderr(true);
  }
};

TEST_F(MonthlyStampTest, KeepsTheExactDateBesideTheDayNumberAndFallsBackWhenTheyDisagree) {
  CalendarDays::SetMonthlyPackageDate(D(2024, 12, 31, 18));
  EXPECT_EQ(GameManager::saveDayMonthlyPackage, static_cast<float>(CalendarDays::DayNumber(D(2024, 12, 31))));
  EXPECT_EQ(CalendarDays::MonthlyPackageDate().ToString(), "2024-12-31 00:00:00");
  EXPECT_EQ(CalendarDays::Between(CalendarDays::MonthlyPackageDate(), D(2025, 1, 1, 8)), 1);

  // A save restored from elsewhere carries only its day number: the key of this device is stale.
  GameManager::saveDayMonthlyPackage = static_cast<float>(CalendarDays::DayNumber(D(2026, 3, 10)));
  EXPECT_EQ(CalendarDays::MonthlyPackageDate().ToString(), "2026-03-10 00:00:00");
  // A damaged key: the day number counts.
  gk::Prefs().SetString(CalendarDays::kMonthlyPackageDateKey,
                        std::to_string(CalendarDays::DayNumber(D(2026, 3, 10))) + "|not a time");
  EXPECT_EQ(CalendarDays::MonthlyPackageDate().ToString(), "2026-03-10 00:00:00");
}

}  // namespace
