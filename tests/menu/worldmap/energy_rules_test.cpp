// The energy rules: maximum and period, the catch-up for the time away, the countdown text and the
// stamp kept while spending.
#include <gtest/gtest.h>

#include "menu/worldmap/EnergyRules.h"
#include "platform/core/Log.h"

using gk::DateTime;
using gk::TimeSpan;

namespace {

// A fixed instant, so that stamps can be compared as exact text.
DateTime Now() { return DateTime::FromParts(2026, 3, 14, 9, 0, 0, gk::DateTimeKind::Local); }
std::string Ago(double seconds) { return (Now() - TimeSpan::FromSeconds(seconds)).ToBinaryText(); }

// The first three rows add the talents one at a time: 60, then 15, 15 and 30 more, giving 120. The
// VIP bonus is added on top, so 10 with only the last talent gives 60 + 10 + 30 = 100.
TEST(EnergyRules, MaximumAndPeriodFollowVipAndTheEnergyTalents) {
  EXPECT_EQ(EnergyRules::MaxEnergy(0, false, false, false), 60);
  EXPECT_EQ(EnergyRules::MaxEnergy(0, true, false, false), 75);
  EXPECT_EQ(EnergyRules::MaxEnergy(0, true, true, false), 90);
  EXPECT_EQ(EnergyRules::MaxEnergy(0, true, true, true), 120);
  EXPECT_EQ(EnergyRules::MaxEnergy(10, false, false, true), 100);
  EXPECT_EQ(EnergyRules::Period(false), 360);
  EXPECT_EQ(EnergyRules::Period(true), 300);
}

TEST(EnergyRules, CatchUpTable) {
  gk::SetLogToStderr(false);
  struct Case {
    const char* what;
    int energy, max, period;
    std::string stamp;
    int wantEnergy;
    float wantCD;       // checked when the tick runs
    bool wantTick;
    std::string wantStamp;
  };
  const std::string now = Now().ToBinaryText();
  // A long absence refills outright, even where counting points would fall short. With maximum 60,
  // 5 h is only 18000 / 360 = 50 points, yet energy goes from 0 to 60. With maximum 75 the same 5
  // h still counts points (10 + 50 = 60), while 6 h refills. A partial catch-up keeps the
  // remainder by moving the stamp back: 17940 s is 49 points and 300 s, so the stamp is 300 s old
  // and 60 s are left to wait.
  const Case cases[] = {
      // 1000 s: two points, 280 s toward the third kept in the stamp.
      {"two points and a remainder", 10, 60, 360, Ago(1000), 12, 80, true, Ago(280)},
      {"under one period", 10, 60, 360, Ago(200), 10, 160, true, Ago(200)},
      {"4 h 59 min is a partial catch-up", 0, 60, 360, Ago(4 * 3600 + 59 * 60), 49, 360 - 17940 % 360, true,
       Ago(17940 % 360)},
      {"5 h is a full refill", 0, 60, 360, Ago(5 * 3600), 60, 0, false, now},
      {"a day is a full refill", 30, 60, 360, Ago(26 * 3600), 60, 0, false, now},
      {"6 h at maximum 75 refills", 10, 75, 360, Ago(6 * 3600), 75, 0, false, now},
      {"5 h at maximum 75 is partial", 10, 75, 360, Ago(5 * 3600), 60, 360, true, Ago(0)},
      {"above the maximum stays", 110, 60, 360, Ago(6 * 3600), 110, 0, false, now},
      {"full, a short while away: untouched", 60, 60, 360, Ago(100), 60, 0, false, Ago(100)},
      {"catch-up reaching the maximum stops", 58, 60, 300, Ago(900), 60, 0, false, Ago(0)},
      {"stamp in the future: no time, restamped", 10, 60, 360, (Now() + TimeSpan::FromSeconds(5000)).ToBinaryText(), 10,
       360, true, now},
      {"unreadable stamp: no time, restamped", 10, 60, 360, "not a time", 10, 360, true, now},
      {"unset stamp: counts from now", 10, 60, 360, "", 10, 360, true, now},
      {"negative energy is raised to 0", -4, 60, 360, Ago(10), 0, 350, true, Ago(10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnergyCatchUp r = EnergyRules::CatchUp(c.energy, c.max, c.period, c.stamp, Now());
    EXPECT_EQ(r.energy, c.wantEnergy);
    EXPECT_EQ(r.runTick, c.wantTick);
    // With the tick stopped the countdown has no meaning, so it is compared only for rows that
    // expect a tick.
    if (c.wantTick) EXPECT_FLOAT_EQ(r.timeCD, c.wantCD);
    if (!c.wantStamp.empty()) EXPECT_EQ(r.stamp, c.wantStamp);
  }
  gk::SetLogToStderr(true);
}

// The first visit sees 1000 s: two points, and a stamp set 280 s before it. At the second visit
// that stamp is 380 s old, which gives one more point and leaves 20 s. Restamping to the current
// time on the first visit would lose the 280 s.
TEST(EnergyRules, ReopeningNeverLosesTheSecondsTowardTheNextPoint) {
  // Away 1000 s, then 100 s more: 1100 s in all give three points (1080 s), as one long visit would.
  EnergyCatchUp first = EnergyRules::CatchUp(10, 60, 360, Ago(1100), Now() - TimeSpan::FromSeconds(100));
  EnergyCatchUp second = EnergyRules::CatchUp(first.energy, 60, 360, first.stamp, Now());
  EXPECT_EQ(second.energy, 13);
  EXPECT_FLOAT_EQ(second.timeCD, 360 - 20);
}

// Fractions are cut off, not rounded: 59.5 shows 0:59 and never 0:60.
TEST(EnergyRules, CountdownIsBlankMinutesColonTwoDigitSeconds) {
  EXPECT_EQ(EnergyRules::CountdownText(79), " 1:19");
  EXPECT_EQ(EnergyRules::CountdownText(360), " 6:00");
  EXPECT_EQ(EnergyRules::CountdownText(5), " 0:05");
  EXPECT_EQ(EnergyRules::CountdownText(59.5f), " 0:59");
}

// The arguments are energy, cost and maximum. A restart needs energy at or above the maximum
// before the spend and below it after: 62 - 5 = 57 restarts, 63 - 3 = 60 does not.
TEST(EnergyRules, SpendingFromFullRestartsTheStampOnlyWhenItDropsBelowTheMaximum) {
  EXPECT_TRUE(EnergyRules::RestampOnSpend(60, 3, 60));
  EXPECT_TRUE(EnergyRules::RestampOnSpend(61, 3, 60));
  EXPECT_TRUE(EnergyRules::RestampOnSpend(62, 5, 60));
  EXPECT_FALSE(EnergyRules::RestampOnSpend(63, 3, 60));  // still at the maximum
  EXPECT_FALSE(EnergyRules::RestampOnSpend(59, 3, 60));  // the regeneration already counts
}

}  // namespace
