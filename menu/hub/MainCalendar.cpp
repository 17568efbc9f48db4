// The hub's calendar: the daily reset and the three period checks. Nothing else in the game detects
// days; every reading comes from the trusted clock.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "menu/hub/MainController.h"
#include "platform/clock/TrustedClock.h"
#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/calendar/CalendarDays.h"
#include "state/currency/CurrencyManager.h"
#include "state/save/SaveGameController.h"
#include "state/save/StoredRanges.h"


int HubCalendar::saveYear() { return GameManager::saveYear; }

void HubCalendar::SetSaveYear(int year) { GameManager::saveYear = year; }

namespace {

constexpr int OfferDailyGems = 175;  // the monthly gem package pays this many gems a day

// Counts how many of the given tree and id pairs are unlocked, from 0 up to the number of pairs.
int Unlocked(std::initializer_list<std::pair<int, int>> talents) {
  int n = 0;
  for (auto [tree, id] : talents) n += DataController::CheckUnlockTalentInfo(tree, id) == 1 ? 1 : 0;
  return n;
}

// Accepts null, so the loops below can pass any id without checking that its mission exists.
void Clear(MissionMain* m) {
  if (m == nullptr) return;
  m->starMission = 0;
  m->progress = 0;
  m->receive = 0;
}

}  // namespace

// Only ever hides the button. Entries of 0 (not reached) or 1 (open) keep it visible, and so does
// a festival day count of 8 or less.
void MainController::CalculatorDayValueGift() {
  const auto& gift = GameManager::bonusValueGift;
  bool allDone = std::ranges::all_of(gift, [](int v) { return v > 1; });
  if (allDone && GameManager::saveDayFestival > 8) Show(btnValueGift, false);
}

// Resets the daily state once when the day has changed, however many days have passed. Only the
// monthly package and the value gift measure the length of the gap, each from its own date.
void MainController::RefreshNewDay() {
  const gk::DateTime now = gk::TrustedClock::Now();

  const int talentSummon = DataController::CheckUnlockTalentInfo(0, 2) == 1 ? 1 : 0;
  const int vip = VipLevel();
  int vipSummon[3] = {0, 0, 0};
  int extraEndless = 0;
  // Level 1 reads row 0, so level 0 must stay out; it keeps the zero bonuses set above.
  if (vip >= 1) {
    const auto& row = GameManager::dataPrivilegesVIP[vip - 1];
    extraEndless = row[3];
    for (int k = 0; k < 3; ++k) vipSummon[k] = row[4 + k];
  }

  const int savedYear = HubCalendar::saveYear();
  // A saved year of 0 means none was stored, and then the day number alone decides. With a year
  // stored, the same day number a year later is a new day.
  const bool sameDay = now.DayOfYear() == GameManager::saveDay && (savedYear == 0 || savedYear == now.Year());
  if (!sameDay) {
    std::ranges::fill(GameManager::bonusDailyMission, 0);
    Clear(DataController::GetMissionPubById(0).get());
    for (int id = 0; id < static_cast<int>(DataController::ListDailyMission.size()); ++id)
      Clear(DataController::GetMissionDailyById(id).get());
    // Ranges from 1 to 4: two of the three talents unlocked give 3.
    GameManager::limitBuyEnergy = 1 + Unlocked({{3, 0}, {3, 3}, {3, 6}});
    CurrencyManager::Add(GameManager::totalEnergy, 30 * Unlocked({{3, 5}, {3, 8}}));  // no cap: a gift above the maximum
    for (int id = 0; id <= 7; ++id) Clear(DataController::GetMissionDailyBattleById(id).get());
    std::ranges::fill(GameManager::giftCollect, 0);

    auto& boxes = GameManager::bonusDailyRewards;
    // A used last box means the row is complete, so it starts over. This has to precede the search
    // below, which would otherwise find no 0 and open nothing.
    if (!boxes.empty() && boxes.back() != 0) {
      if (GameManager::countDailyReward == 0) GameManager::countDailyReward = 1;
      std::ranges::fill(boxes, 0);
    }
    // Opens the first untouched box and keeps its index: for 2, 2, 0, 0 the third box becomes 1
    // and the stored day is 2.
    if (auto it = std::ranges::find(boxes, 0); it != boxes.end()) {
      *it = 1;
      GameManager::dayCollectDailyReward = static_cast<int>(it - boxes.begin());
    }

    std::ranges::fill(GameManager::key_OpenHard, 2);
    // Tops up to one ticket and doesn't add: 0 becomes 1, while 3 stays 3.
    if (GameManager::totalTicketLuckyWheel < 1) CurrencyManager::Set(GameManager::totalTicketLuckyWheel, 1);
    GameManager::turnEndless = 2 + extraEndless;
    for (int k = 0; k < 3 && k < static_cast<int>(GameManager::key_freeSummon.size()); ++k)
      GameManager::key_freeSummon[k] = talentSummon + vipSummon[k];
    if (vipInfo != nullptr) vipInfo->rewardDailyVIP = 0;
    PayMonthlyPackage(now);
    AdvanceValueGift(now);
    CurrencyManager::Add(GameManager::saveDayFestival, 1);
    GameManager::saveDay = now.DayOfYear();
    HubCalendar::SetSaveYear(now.Year());
  } else if (savedYear == 0) {
    HubCalendar::SetSaveYear(now.Year());  // an older save: from now on the year counts too
  }

  // Runs on every call, so a new talent or VIP level raises the maximum the same day; the free
  // summons left are refilled only on a new day.
  for (int k = 0; k < 3 && k < static_cast<int>(GameManager::maxFreeSummon.size()); ++k)
    GameManager::maxFreeSummon[k] = talentSummon + vipSummon[k];
}

namespace {

// A day stamp that cannot be a real day of the last years pays nothing for its gap: it becomes today.
bool DamagedDay(float& stamp, int today, const char* name) {
  // A stamp of 0 means never set and is accepted. The finite test is needed because positive
  // infinity would pass the comparison.
  if (std::isfinite(stamp) && (stamp == 0 || stamp >= static_cast<float>(today - StoredRanges::kStampDays))) return false;
  gk::LogError(std::string("Hub: ") + name + " " + std::to_string(stamp) + " is not a day; restamped to today");
  stamp = static_cast<float>(today);
  return true;
}

}  // namespace

void MainController::PayMonthlyPackage(const gk::DateTime& now) {
  if (GameManager::saveTimeMonthlyPackage < 1) return;
  if (DamagedDay(GameManager::saveDayMonthlyPackage, CalendarDays::DayNumber(now), "saveDayMonthlyPackage")) {
    // The exact date is stored apart from the day stamp and has to move with it, or the next count
    // would start from the old date.
    CalendarDays::SetMonthlyPackageDate(now);
    return;
  }
  // True calendar days since the last payment: a leap year's last day counts like any other.
  const int days = CalendarDays::Between(CalendarDays::MonthlyPackageDate(), now);
  if (days < 1) return;
  // Pays for missed days, but never more than the package has left: 5 days gone with 3 left pays 3
  // x 175 = 525 gems and brings the counter to 0.
  const int paid = std::min(days, GameManager::saveTimeMonthlyPackage);
  // Multiplied in 64 bits, so the product can't overflow before it is clamped.
  const int payout = CurrencyManager::Clamp(int64_t{OfferDailyGems} * paid);
  GameManager::saveTimeMonthlyPackage -= paid;
  CurrencyManager::AddGem(payout);
  CalendarDays::SetMonthlyPackageDate(now);
  GameManager::ShowNotificationBonusAll("NotificeBonusGemPackage", 1, 0, 0, 0, payout, PointHigh());
  // The exact date is its own key: the gems and the day count go into the same frame's commit.
  SaveGameController::SaveGame();
}

// Moves the gift row forward by the days passed. Entries before the first 0 aren't touched, so a
// gift that was opened but not taken stays open.
void MainController::AdvanceValueGift(const gk::DateTime& now) {
  auto& gift = GameManager::bonusValueGift;
  auto first = std::ranges::find(gift, 0);
  if (first == gift.end()) return;  // all taken or missed: the stamp stays
  const int f = static_cast<int>(first - gift.begin());
  const int size = static_cast<int>(gift.size());
  if (DamagedDay(GameManager::saveDayValueGift, CalendarDays::DayNumber(now), "saveDayValueGift")) {
    CalendarDays::SetValueGiftDate(now);
    return;
  }
  // No step has been made yet, so there is no gap to measure and the first gift opens.
  if (GameManager::saveDayValueGift == 0) {
    gift[0] = 1;
  } else {
    // True calendar days since the last step: 31 December of a leap year to 1 January is one.
    const int n = CalendarDays::Between(CalendarDays::ValueGiftDate(), now);
    if (n < 1) return;
    // Days passed over become 3 (missed) and today's entry becomes 1. With f = 2 and n = 3,
    // entries 2 and 3 are missed and entry 4 opens; with n = 1 the loop does nothing and entry 2
    // opens. A gap past the end leaves the rest missed and opens none.
    for (int i = f; i <= f + n - 2 && i < size; ++i) gift[static_cast<size_t>(i)] = 3;
    if (f + n - 1 < size) gift[static_cast<size_t>(f + n - 1)] = 1;
  }
  CalendarDays::SetValueGiftDate(now);
}

// [SECTION] Periods

MainController::PeriodState MainController::CheckPeriod(std::string& stamp, int64_t periodSeconds, const char* name) {
  const gk::DateTime now = gk::TrustedClock::Now();
  // A first run has no stamp; the period starts now and the check below finds it running.
  if (stamp.empty()) stamp = gk::TrustedClock::Now().ToBinaryText();
  std::optional<gk::DateTime> start = gk::DateTime::FromBinaryText(stamp);
  if (!start) {
    gk::LogError(std::string("Hub: stored ") + name + " stamp '" + stamp + "' is not a time; the period starts now");
    stamp = gk::TrustedClock::Now().ToBinaryText();
    return PeriodState::Running;
  }
  const gk::TimeSpan elapsed = now - *start;
  // Builds whole seconds from the parts. For a period of 604800 seconds, 6 days 23:59:59 gives
  // 604799 and is still running; one second later it has ended.
  const int64_t seconds = int64_t{elapsed.Days()} * 86400 + int64_t{elapsed.Hours()} * 3600 +
                          int64_t{elapsed.Minutes()} * 60 + elapsed.Seconds();
  if (periodSeconds - seconds > 0) return PeriodState::Running;  // also a clock before the stamp
  stamp = gk::TrustedClock::Now().ToBinaryText();
  return PeriodState::Ended;
}

// Starts a new pass: level, experience and premium go back to 0, both reward tracks become
// collectable again, and the battle missions are cleared. A missing pass record doesn't stop the
// other resets.
void MainController::CheckEventBattlePass() {
  if (CheckPeriod(GameManager::saveTimeBattlePass, HubCalendar::kWeekSeconds, "saveTimeBattlePass") !=
      PeriodState::Ended)
    return;
  if (auto pass = DataController::GetInfoBattlePass()) {
    pass->levelBattle = 0;
    pass->expBattlePass = 0;
    pass->unlockPremium = 0;
  }
  for (int id = 0; id < static_cast<int>(DataController::ListRewardInfo.size()); ++id) {
    if (auto reward = DataController::GetInfoRewardByID(id)) {
      reward->collectNormal = 0;
      reward->collectPremium = 0;
    }
  }
  for (int id = 0; id < static_cast<int>(DataController::ListDailyBattle.size()); ++id)
    Clear(DataController::GetMissionDailyBattleById(id).get());
}

void MainController::CheckEndLess() {
  if (CheckPeriod(GameManager::saveTimeEndless, HubCalendar::kWeekSeconds, "saveTimeEndless") != PeriodState::Ended)
    return;
  GameManager::key_endless = 0;
  GameManager::idSessionEndless += 1;
  // The session id cycles through 0, 1, 2 and back to 0.
  if (GameManager::idSessionEndless > 2) GameManager::idSessionEndless = 0;
}

void MainController::CheckEventMonthly() {
  if (CheckPeriod(GameManager::saveTimeEventMonthly, HubCalendar::kMonthSeconds, "saveTimeEventMonthly") ==
      PeriodState::Ended)
    ResetEventMonthly();
}

void MainController::ResetEventMonthly() {
  // CheckPeriod has already restamped when it reports an end; stamping here lets a direct call
  // start a full period too.
  GameManager::saveTimeEventMonthly = gk::TrustedClock::Now().ToBinaryText();
  for (int id = 0; id <= 3; ++id) {
    Clear(DataController::GetMissionPubEventByID(id).get());
    Clear(DataController::GetMissionSpendGemEventByID(id).get());
    Clear(DataController::GetMissionCollectMaterialEventByID(id).get());
    Clear(DataController::GetMissionArenaEventByID(id).get());
  }
}
