// The daily reset and the three periods, on a trusted clock that stands still.
#include <functional>
#include <limits>

#include "platform/core/Log.h"
#include "state/save/SaveGameController.h"
#include "state/popups/NotificationBonus.h"
#include "tests/menu/hub_support.h"

using namespace gk;
using hubtest::HubTest;
using hubtest::Noon;

namespace {

// A running day number, 365 per year plus the day of the year, in the form the value-gift and
// monthly stamps use. A stamp of kToday - 3 therefore means three days ago. The number stays far
// below 2^24, so a float holds it exactly and the equality checks are sound.
const int kToday = Noon().DayOfYear() + 365 * Noon().Year();

// The record is used without a null check, so the default records must exist before this is
// called.
void Unlock(int tree, int id) { DataController::GetInfoTalentByType(tree, id)->isUnlock = 1; }

// Puts the saved day, year and period stamps into the globals, opens the hub, and reads the
// globals back. Opening the hub is what runs the daily reset and the period checks, so the state
// has to be complete before Hub() and is judged after it. The clock does not move unless a test
// advances it, which lets stamps be compared for equality.
class HubCalendarTest : public HubTest {
 protected:
  // The last reset was `days` days ago.
  static void LastResetDaysAgo(int days) { GameManager::saveDay = Noon().DayOfYear() - days; }
  // Gives the text form in which the period stamps are saved, so the result can be assigned to one
  // directly.
  static std::string StampSecondsAgo(int64_t seconds) { return Noon().AddTicks(-seconds * kTicksPerSecond).ToBinaryText(); }
};

// Each case changes a fresh state, opens the hub once and checks the outcome; the loop at the end
// does the shared work.
TEST_F(HubCalendarTest, TheDailyResetsWorkedCases) {
  struct Case {
    const char* name;
    std::function<void()> before;
    std::function<void()> check;
  };
  using G = GameManager;
  const Case cases[] = {
      {"value gift: two days missed, the third collectable",
       [] {
         LastResetDaysAgo(3);
         // In these slots 0 is not yet open, 1 collectable, 2 taken and 3 missed. With a gap of 3
         // days after slot 0, slots 1 and 2 become 3 and slot 3 becomes 1, as only the latest day
         // can still be collected.
         G::bonusValueGift = {2, 0, 0, 0, 0, 0, 0};
         G::saveDayValueGift = kToday - 3;
       },
       [] {
         EXPECT_EQ(G::bonusValueGift, (std::vector<int>{2, 3, 3, 1, 0, 0, 0}));
         EXPECT_EQ(G::saveDayValueGift, kToday);
       }},
      {"value gift: yesterday's gift stays collectable",
       [] {
         LastResetDaysAgo(1);
         // A gap of one day misses nothing: slot 1 opens and the untouched slot 0 stays at 1.
         G::bonusValueGift = {1, 0, 0, 0, 0, 0, 0};
         G::saveDayValueGift = kToday - 1;
       },
       [] { EXPECT_EQ(G::bonusValueGift, (std::vector<int>{1, 1, 0, 0, 0, 0, 0})); }},
      {"value gift: the days past the last are lost",
       [] {
         LastResetDaysAgo(4);
         // Four days have passed but only two slots are left. Both become missed, and the step
         // must stop at the end of the vector.
         G::bonusValueGift = {2, 2, 2, 2, 2, 0, 0};
         G::saveDayValueGift = kToday - 4;
       },
       [] { EXPECT_EQ(G::bonusValueGift, (std::vector<int>{2, 2, 2, 2, 2, 3, 3})); }},
      {"value gift: all done keeps its stamp",
       [] {
         LastResetDaysAgo(2);
         // No slot is 0 any more, so there is nothing to advance and the stamp stays two days old.
         G::bonusValueGift = {2, 3, 2, 2, 2, 2, 2};
         G::saveDayValueGift = kToday - 2;
       },
       [] {
         EXPECT_EQ(G::bonusValueGift, (std::vector<int>{2, 3, 2, 2, 2, 2, 2}));
         EXPECT_EQ(G::saveDayValueGift, kToday - 2);
       }},
      {"value gift: the first ever step opens day one",
       [] {
         LastResetDaysAgo(1);
         G::bonusValueGift = {0, 0, 0, 0, 0, 0, 0};
         // A stamp of 0 means the gift never started. Taken as a real day it would give a gap of
         // hundreds of thousands of days and mark the whole week missed.
         G::saveDayValueGift = 0;
       },
       [] {
         EXPECT_EQ(G::bonusValueGift, (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
         EXPECT_EQ(G::saveDayValueGift, kToday);
       }},
      {"monthly gems: five days left, eight away",
       [] {
         LastResetDaysAgo(8);
         // The payout is 175 gems a day for the smaller of days away and days left: min(8, 5) *
         // 175 = 875, which uses up the package.
         G::saveTimeMonthlyPackage = 5;
         G::saveDayMonthlyPackage = kToday - 8;
         G::totalGem = 100;
       },
       [] {
         EXPECT_EQ(G::totalGem, 100 + 875);
         EXPECT_EQ(G::saveTimeMonthlyPackage, 0);
         EXPECT_EQ(G::saveDayMonthlyPackage, kToday);
       }},
      {"monthly gems: ten days left, three away",
       [] {
         LastResetDaysAgo(3);
         // Here the days away are the smaller number: 3 * 175 = 525, and 10 - 3 = 7 days remain.
         G::saveTimeMonthlyPackage = 10;
         G::saveDayMonthlyPackage = kToday - 3;
         G::totalGem = 0;
       },
       [] {
         EXPECT_EQ(G::totalGem, 525);
         EXPECT_EQ(G::saveTimeMonthlyPackage, 7);
       }},
      {"monthly gems: a damaged stamp pays nothing for its gap",
       [] {
         LastResetDaysAgo(1);
         G::saveTimeMonthlyPackage = 30;
         // The gap to this stamp is about 1e30 days, far beyond what an int can hold. It must
         // neither be paid nor use up any of the 30 days; only the stamp is renewed.
         G::saveDayMonthlyPackage = -1e30f;
         G::totalGem = 100;
       },
       [] {
         EXPECT_EQ(G::totalGem, 100);
         EXPECT_EQ(G::saveTimeMonthlyPackage, 30);
         EXPECT_EQ(G::saveDayMonthlyPackage, kToday);
       }},
      {"monthly gems at the top of the gems",
       [] {
         LastResetDaysAgo(8);
         G::saveTimeMonthlyPackage = 5;
         G::saveDayMonthlyPackage = kToday - 8;
         // There is room for 100 gems and 875 are due, so the sum has to stop at INT32_MAX instead
         // of overflowing.
         G::totalGem = INT32_MAX - 100;
       },
       [] { EXPECT_EQ(G::totalGem, INT32_MAX); }},
      {"value gift: a stamp that is not a number is restamped, not kept",
       [] {
         LastResetDaysAgo(1);
         G::bonusValueGift = {2, 0, 0, 0, 0, 0, 0};
         // Every ordered comparison with NaN is false, so a plain check for a new day would never
         // fire and the bad stamp would stay for good. The slots are left as they were, since no
         // gap can be worked out.
         G::saveDayValueGift = std::numeric_limits<float>::quiet_NaN();
       },
       [] {
         EXPECT_EQ(G::bonusValueGift, (std::vector<int>{2, 0, 0, 0, 0, 0, 0}));
         EXPECT_EQ(G::saveDayValueGift, kToday);
       }},
      {"the energy gift of the day at the top of the energy",
       [] {
         LastResetDaysAgo(1);
         Unlock(3, 5);
         Unlock(3, 8);
         // Only 10 points of room are left, so a larger gift must be clamped and not wrap to a
         // negative number.
         G::totalEnergy = INT32_MAX - 10;
       },
       [] { EXPECT_EQ(G::totalEnergy, INT32_MAX); }},
      {"daily reward: the last box taken starts the loop",
       [] {
         LastResetDaysAgo(1);
         // With all 20 boxes taken the row starts over: box 0 opens, the others go back to 0 and
         // the loop counter rises from 0 to 1.
         G::bonusDailyRewards.assign(20, 2);
         G::countDailyReward = 0;
       },
       [] {
         std::vector<int> boxes(20, 0);
         boxes[0] = 1;
         EXPECT_EQ(G::bonusDailyRewards, boxes);
         EXPECT_EQ(G::countDailyReward, 1);
         EXPECT_EQ(G::dayCollectDailyReward, 0);
       }},
      {"daily reward: a box left collectable stays, the next one opens",
       [] {
         LastResetDaysAgo(1);
         G::bonusDailyRewards.assign(20, 0);
         G::bonusDailyRewards[0] = 2;
         // Box 1 was never taken and stays collectable while box 2 opens beside it.
         // dayCollectDailyReward holds the index of the newly opened box, hence 2.
         G::bonusDailyRewards[1] = 1;
       },
       [] {
         EXPECT_EQ(G::bonusDailyRewards[1], 1);
         EXPECT_EQ(G::bonusDailyRewards[2], 1);
         EXPECT_EQ(G::dayCollectDailyReward, 2);
       }},
      {"energy talents: +60 above the maximum, more purchases",
       [] {
         LastResetDaysAgo(1);
         Unlock(3, 5);
         Unlock(3, 8);
         Unlock(3, 3);
         // The gift is added to what the player has and is not cut at the energy maximum: 100 + 60
         // = 160.
         G::totalEnergy = 100;
       },
       [] {
         EXPECT_EQ(G::totalEnergy, 160);
         EXPECT_EQ(G::limitBuyEnergy, 2);
       }},
      {"VIP 0 without the summon talent",
       [] {
         LastResetDaysAgo(1);
         // Starts from non-zero counts to show that the reset overwrites them and does not add to
         // them.
         G::key_freeSummon = {5, 5, 5};
         G::turnEndless = 0;
       },
       [] {
         EXPECT_EQ(G::key_freeSummon, (std::vector<int>{0, 0, 0}));
         EXPECT_EQ(G::maxFreeSummon, (std::vector<int>{0, 0, 0}));
         EXPECT_EQ(G::turnEndless, 2);
       }},
      {"VIP 3 with the summon talent",
       [] {
         LastResetDaysAgo(1);
         Unlock(0, 2);
         DataController::GetInfoVip()->levelVIP = 3;
         DataController::GetInfoVip()->rewardDailyVIP = 1;
       },
       [] {
         // Privilege rows begin at VIP 1, so level 3 reads index 2. Columns 4 to 6 add to the one
         // free summon from the talent, and column 3 adds to the two base endless turns.
         const auto& row = G::dataPrivilegesVIP[2];
         const std::vector<int> summons{1 + row[4], 1 + row[5], 1 + row[6]};
         EXPECT_EQ(G::key_freeSummon, summons);
         EXPECT_EQ(G::maxFreeSummon, summons);
         EXPECT_EQ(G::turnEndless, 2 + row[3]);
         EXPECT_EQ(DataController::GetInfoVip()->rewardDailyVIP, 0);
       }},
      {"the daily counters",
       [] {
         LastResetDaysAgo(1);
         G::bonusDailyMission = {1, 1, 1, 1};
         G::giftCollect.assign(7, 3);
         G::key_OpenHard.assign(132, 0);
         G::totalTicketLuckyWheel = 0;
         G::saveDayFestival = 4;
         // Fills ids 0 to 14 alike so that the border shows: 7 is cleared by the day, while 8
         // keeps its 9.
         for (int id = 0; id < 15; ++id) DataController::GetMissionDailyBattleById(id)->progress = 9;
         DataController::GetMissionPubById(0)->starMission = 8;
         DataController::GetMissionDailyById(9)->receive = 1;
       },
       [] {
         EXPECT_EQ(G::bonusDailyMission, (std::vector<int>{0, 0, 0, 0}));
         EXPECT_EQ(G::giftCollect, std::vector<int>(7, 0));
         EXPECT_EQ(G::key_OpenHard, std::vector<int>(132, 2));
         EXPECT_EQ(G::totalTicketLuckyWheel, 1);
         EXPECT_EQ(G::saveDayFestival, 5);
         EXPECT_EQ(G::saveDay, Noon().DayOfYear());
         EXPECT_EQ(DataController::GetMissionDailyBattleById(7)->progress, 0);
         EXPECT_EQ(DataController::GetMissionDailyBattleById(8)->progress, 9);  // not a daily one
         EXPECT_EQ(DataController::GetMissionPubById(0)->starMission, 0);
         EXPECT_EQ(DataController::GetMissionDailyById(9)->receive, 0);
       }},
      {"the same day: only the free-summon maximum",
       [] {
         // The loop has already set the last reset to today, so nothing daily may change. The
         // free-summon maximum is worked out again on each start, and without VIP or talent it
         // drops from 1 to 0.
         G::giftCollect.assign(7, 3);
         G::saveDayFestival = 4;
         G::maxFreeSummon = {1, 1, 1};
         G::totalTicketLuckyWheel = 0;
       },
       [] {
         EXPECT_EQ(G::giftCollect, std::vector<int>(7, 3));
         EXPECT_EQ(G::saveDayFestival, 4);
         EXPECT_EQ(G::totalTicketLuckyWheel, 0);
         EXPECT_EQ(G::maxFreeSummon, (std::vector<int>{0, 0, 0}));
       }},
      {"the same date a year later",
       [] {
         // saveDay equals today's day of the year here, so only the year can tell that a reset is
         // due.
         HubCalendar::SetSaveYear(Noon().Year() - 1);
         G::giftCollect.assign(7, 3);
       },
       [] {
         EXPECT_EQ(G::giftCollect, std::vector<int>(7, 0));
         EXPECT_EQ(HubCalendar::saveYear(), Noon().Year());
       }},
      {"an older save without a year: the date alone, then the year is kept",
       [] {
         // A year of 0 means none was saved. With the day equal to today's no reset happens, and
         // the current year is filled in for the next comparison.
         G::saveYear = 0;
         G::giftCollect.assign(7, 3);
       },
       [] {
         EXPECT_EQ(G::giftCollect, std::vector<int>(7, 3));
         EXPECT_EQ(HubCalendar::saveYear(), Noon().Year());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameState();
    TitleStartup::CreateDefaultRecords();
    // By default the reset counts as done today, so a case that wants one has to move the day or
    // the year back itself. This must come before c.before(), which may override it.
    GameManager::saveDay = Noon().DayOfYear();
    HubCalendar::SetSaveYear(Noon().Year());
    GameManager::tutorial = 20;
    GameManager::nickName = "Mai";
    c.before();
    Hub();
    c.check();
    Leave();
  }
}

TEST_F(HubCalendarTest, TheYearOfTheResetReachesTheStoreOnlyWithTheSave) {
  // Written on its own, the year would mark the day as reset while nothing else of it was saved.
  LastResetDaysAgo(1);
  HubCalendar::SetSaveYear(Noon().Year() - 1);
  Hub();
  EXPECT_EQ(GameManager::saveYear, Noon().Year());
  // The reset has changed the globals, yet neither key is in the store. If the game were closed
  // now, both would still be old and the day would be reset again at the next start.
  EXPECT_FALSE(gk::Prefs().HasKey("saveYear"));
  EXPECT_FALSE(gk::Prefs().HasKey("saveDay"));
  SaveGameController::SaveGame();
  EXPECT_EQ(gk::Prefs().GetInt("saveYear", 0), Noon().Year());
  EXPECT_EQ(gk::Prefs().GetInt("saveDay", 0), Noon().DayOfYear());
  Leave();
}

TEST_F(HubCalendarTest, TheMonthlyPayoutShowsOnePopUpUnderTheHighPoint) {
  LastResetDaysAgo(8);
  GameManager::saveTimeMonthlyPackage = 5;
  GameManager::saveDayMonthlyPackage = kToday - 8;
  MainController* hub = Hub();
  EXPECT_EQ(ChildrenNamed(hub->PointHigh(), "NotificeBonusGemPackage"), 1);
  Leave();
  // The first start set the package's stamp to today, so the gap is now 0 and no second pop-up
  // appears.
  hub = Hub();  // the same day again: nothing more
  EXPECT_EQ(ChildrenNamed(hub->PointHigh(), "NotificeBonusGemPackage"), 0);
}

TEST_F(HubCalendarTest, TheValueGiftButtonHidesOnceEveryDayIsDoneAndTheFestivalIsPast) {
  GameManager::key_stage = 10;
  GameManager::bonusValueGift = {2, 3, 2, 2, 2, 2, 2};
  // All gifts are done on both days, so the festival alone decides: day 8 still shows the button
  // and day 9 hides it.
  for (int festivalDay : {8, 9}) {
    GameManager::saveDayFestival = festivalDay;
    EXPECT_EQ(Shown(Hub()->btnValueGift), festivalDay == 8);
    Leave();
  }
}

TEST_F(HubCalendarTest, PeriodsEndWhenTheirLengthHasPassedAndRestartAtTheCheck) {
  struct Case {
    const char* name;
    // Points at the global stamp itself, so the loop can write it before the hub opens and read
    // the new value afterwards.
    std::string* stamp;
    int64_t length;
    std::function<void()> fill;
    std::function<bool()> wasReset;
  };
  const Case cases[] = {
      {"battle pass", &GameManager::saveTimeBattlePass, 604800,
       [] {
         DataController::GetInfoBattlePass()->levelBattle = 7;
         DataController::GetInfoRewardByID(3)->collectPremium = 1;
         // Id 14 is not among the missions the daily reset clears, so a 0 here can only come from
         // the end of the pass period.
         DataController::GetMissionDailyBattleById(14)->progress = 5;
       },
       [] {
         return DataController::GetInfoBattlePass()->levelBattle == 0 &&
                DataController::GetInfoRewardByID(3)->collectPremium == 0 &&
                DataController::GetMissionDailyBattleById(14)->progress == 0;
       }},
      {"endless", &GameManager::saveTimeEndless, 604800, [] { GameManager::key_endless = 31; },
       [] { return GameManager::key_endless == 0; }},
      {"monthly event", &GameManager::saveTimeEventMonthly, 2592000,
       [] {
         DataController::GetMissionArenaEventByID(3)->receive = 1;
         DataController::GetMissionPubEventByID(0)->progress = 4;
       },
       [] {
         return DataController::GetMissionArenaEventByID(3)->receive == 0 &&
                DataController::GetMissionPubEventByID(0)->progress == 0;
       }},
  };
  for (const Case& c : cases) {
    // One second short of the length must keep the period, and the exact length must end it. The
    // lengths are 7 days (604800 s) and 30 days (2592000 s).
    for (int64_t age : {c.length - 1, c.length}) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(age));
      *c.stamp = StampSecondsAgo(age);
      // Copied before Hub(), which may overwrite the string the pointer leads to.
      const std::string before = *c.stamp;
      c.fill();
      Hub();
      EXPECT_EQ(c.wasReset(), age == c.length);
      // A new period starts at the moment of the check and not at the old stamp plus the length,
      // so time spent away is not taken from it.
      EXPECT_EQ(*c.stamp, age == c.length ? Noon().ToBinaryText() : before);
      Leave();
    }
  }
}

TEST_F(HubCalendarTest, EndlessPeriodsRotateThroughThreeWaveSets) {
  // The third pair shows the wrap: after set 2 comes set 0 again.
  for (auto [from, to] : {std::pair{0, 1}, {1, 2}, {2, 0}}) {
    GameManager::idSessionEndless = from;
    GameManager::saveTimeEndless = StampSecondsAgo(HubCalendar::kWeekSeconds);
    Hub();
    EXPECT_EQ(GameManager::idSessionEndless, to);
    Leave();
  }
}

TEST_F(HubCalendarTest, AnUnreadableStampIsRestampedWithoutAResetAndAnEarlierClockKeepsThePeriod) {
  GameManager::saveTimeEndless = "not a time";
  GameManager::key_endless = 12;
  // A stamp in the future gives a negative age, which is below the length. The period goes on and
  // its stamp is not pulled back to now.
  GameManager::saveTimeBattlePass = Noon().AddDays(3).ToBinaryText();  // the clock went back
  DataController::GetInfoBattlePass()->levelBattle = 4;
  GameManager::saveTimeEventMonthly = "";
  LogCapture log;
  Hub();
  EXPECT_EQ(GameManager::saveTimeEndless, Noon().ToBinaryText());
  // Restamping alone must not count as a reset, so the 12 waves survive.
  EXPECT_EQ(GameManager::key_endless, 12);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not a time"));
  EXPECT_EQ(GameManager::saveTimeBattlePass, Noon().AddDays(3).ToBinaryText());
  EXPECT_EQ(DataController::GetInfoBattlePass()->levelBattle, 4);
  EXPECT_EQ(GameManager::saveTimeEventMonthly, Noon().ToBinaryText());  // empty: starts now
}

TEST_F(HubCalendarTest, TheMonthlyEventScreenCanEndItsPeriodDirectly) {
  MainController* hub = Hub();
  DataController::GetMissionSpendGemEventByID(2)->starMission = 1;
  // Moves the clock so that the new stamp differs from one made when the hub opened.
  TrustedClock::AdvanceForTests(TimeSpan::FromHours(5));
  // Ends the period at once without looking at its age; only five hours have passed since the hub
  // opened.
  hub->ResetEventMonthly();
  EXPECT_EQ(DataController::GetMissionSpendGemEventByID(2)->starMission, 0);
  EXPECT_EQ(GameManager::saveTimeEventMonthly, Noon().AddHours(5).ToBinaryText());
}

}  // namespace
