// What the game takes from a damaged store or snapshot: counters, record fields and day stamps
// brought into range with a log line each, hero records of no form dropped and the forms restored,
// and the saturating counters every grant goes through.
#include <cmath>
#include <limits>

#include "state/calendar/CalendarDays.h"
#include "state/currency/CurrencyManager.h"
#include "state/save/StoredRanges.h"
#include "state/scenes/TitleStartup.h"
#include "tests/state/state_test_support.h"

namespace {

using GM = GameManager;
using DC = DataController;
using statetest::StateTest;
// The int limits, where a plain + 1 or - 1 would overflow, which is undefined behaviour in C++.
constexpr int kTop = INT32_MAX;
constexpr int kBottom = INT32_MIN;

// Each row runs Add and Spend separately on the same starting counter. Add clamps its result to
// 0..kTop, while Spend either takes the full amount or refuses and leaves the counter alone.
TEST(CurrencyCounters, AddsAndSpendsSaturateAtTheTopAndAtZero) {
  struct Case {
    int counter;
    // Wider than the counter, so amounts beyond int can be given. With INT64_MAX even the 64-bit
    // sum 7 + amount would overflow, so the limit has to be applied without forming it.
    int64_t amount;
    int added;
    bool spent;
    // After a refusal this equals the starting counter, even one already below zero.
    int afterSpend;
  };
  const Case cases[] = {
      {10, 5, 15, true, 5},
      {kTop, 1, kTop, true, kTop - 1},
      {kTop - 3, 8000, kTop, true, kTop - 8003},
      {3, 8000, 8003, false, 3},
      {kTop, kTop, kTop, true, 0},
      {0, -5, 0, false, 0},                        // a negative spend is refused, never a grant
      {7, INT64_MAX, kTop, false, 7},
      {7, INT64_MIN, 0, false, 7},
      {kBottom, 3, 0, false, kBottom},            // a counter already out of range comes back to 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.counter) + " by " + std::to_string(c.amount));
    int added = c.counter;
    CurrencyManager::Add(added, c.amount);
    EXPECT_EQ(added, c.added);
    // A fresh copy, so the result of Add does not feed into Spend.
    int spent = c.counter;
    EXPECT_EQ(CurrencyManager::Spend(spent, c.amount), c.spent);
    EXPECT_EQ(spent, c.afterSpend);
  }
  std::vector<int> slots{kTop, 1};
  // True means the slot exists, not that the value grew: slot 0 is already at the top and stays
  // there. Index 2, one past the end, and -1 are refused without resizing the vector.
  EXPECT_TRUE(CurrencyManager::AddAt(slots, 0, 60));
  EXPECT_FALSE(CurrencyManager::AddAt(slots, 2, 1));
  EXPECT_FALSE(CurrencyManager::AddAt(slots, -1, 1));
  EXPECT_EQ(slots, (std::vector<int>{kTop, 1}));
}

TEST_F(StateTest, CountersAndRecordFieldsOutOfRangeAreClampedWithALogLine) {
  // Supplies the dragon, hero and VIP records that are damaged below; without it the lookups would
  // have nothing to return.
  TitleStartup::CreateDefaultRecords();
  GM::totalCoin = -5;
  GM::totalEnergy = kBottom;
  GM::key_stage = 200;
  GM::idDragonBattle = -3;
  // Only the -1 is out of range. Materials have no upper limit below the int maximum, so kTop is
  // kept.
  GM::materialItemUpgrade = {-1, kTop, 4};
  GM::key_star[3] = 9;
  auto dragon = DC::GetInfoDragonByType(2);
  dragon->star = -1;
  dragon->level = kTop;
  dragon->exp = -4;
  auto hero = DC::ListHeroInfo[5];
  hero->star = -7;
  hero->level = kTop;
  hero->soul = kBottom;
  // Wrong in two ways, a value too high and one entry instead of three; the result is cut to 10
  // and padded with zeros.
  hero->levelSkill = {kTop};
  // Colour 9 becomes 5 and the awake level -2 becomes 0. Hero class 12 does not exist, so the
  // second hero field is cleared to -1 along with it, although its 1 looks valid alone.
  DC::ItemBags.push_back(ItemController::Create(0, 0, 0, 0, 9, 12, 1, 0, "", 0, 0, 0, -2));
  DC::ListVipInfo[0]->levelVIP = 99;

  gk::LogCapture log;
  EXPECT_GT(StoredRanges::Apply("LoadGame"), 0);
  EXPECT_GE(log.Count(gk::LogLevel::Error), 15);
  EXPECT_EQ(GM::totalCoin, 0);
  EXPECT_EQ(GM::totalEnergy, 0);
  EXPECT_EQ(GM::key_stage, 84);
  EXPECT_EQ(GM::idDragonBattle, 0);
  EXPECT_EQ(GM::materialItemUpgrade, (std::vector<int>{0, kTop, 4}));
  EXPECT_EQ(GM::key_star[3], 3);
  // dragon and hero were fetched before the pass, so these checks also show that records are
  // corrected in place and not replaced.
  EXPECT_EQ(dragon->star, 0);
  EXPECT_EQ(dragon->level, StoredRanges::kDragonMaxLevel);
  EXPECT_EQ(dragon->exp, 0);
  EXPECT_EQ(hero->star, 0);
  EXPECT_EQ(hero->level, StoredRanges::kHeroMaxLevel);
  EXPECT_EQ(hero->soul, 0);
  EXPECT_EQ(hero->levelSkill, (std::vector<int>{10, 0, 0}));
  const auto& item = *DC::ItemBags.back();
  EXPECT_EQ(item.colour, 5);
  EXPECT_EQ(item.typeClassHero, -1);  // worn by no hero: back in the bag
  EXPECT_EQ(item.typeInClassHero, -1);
  EXPECT_EQ(item.levelAwake, 0);
  EXPECT_EQ(DC::ListVipInfo[0]->levelVIP, 8);

  // A second pass finds nothing left to change.
  gk::LogCapture again;
  EXPECT_EQ(StoredRanges::Apply("LoadGame"), 0);
  EXPECT_EQ(again.Count(gk::LogLevel::Error), 0);
}

TEST_F(StateTest, DragonsOfNoTypeOrTwiceAreDroppedAndAMissingTypeComesBack) {
  // The second record has type 9, which does not exist, and the third repeats type 0. Both go,
  // leaving types 0 and 3.
  DC::ListDragonInfo = {DragonInfo::Create(0, 0, 1, 0, 3, 0, 1), DragonInfo::Create(9, 9, 0, 0, 0, 0, 1),
                        DragonInfo::Create(0, 0, 2, 0, 0, 0, 1), DragonInfo::Create(3, 3, 4, 0, 0, 0, 0)};
  gk::LogCapture log;
  StoredRanges::ClampRecords("LoadGame");
  ASSERT_EQ(DC::ListDragonInfo.size(), 5u);
  for (int t = 0; t < 5; ++t) ASSERT_NE(DC::GetInfoDragonByType(t), nullptr) << t;
  EXPECT_EQ(DC::GetInfoDragonByType(0)->star, 1);  // the first of type 0 is kept
  EXPECT_EQ(DC::GetInfoDragonByType(3)->star, 4);
  EXPECT_EQ(DC::GetInfoDragonByType(1)->isUnlock, 0);
  // Two dropped records, then one line for each of the types 1, 2 and 4 added back.
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 2 + 3);
}

TEST_F(StateTest, HeroRecordsOfNoFormAreDroppedAndTheFormsComeBack) {
  // Every record of no form: as for an empty list, all 62 defaults.
  for (int i = 0; i < 62; ++i) DC::ListHeroInfo.push_back(HeroInfo::Create(i, 9, i, 7, 3, 5, 0, 1, {1, 0, 0}));
  gk::LogCapture log;
  // This call checks the heroes already in the list before it fills in defaults, so the caller
  // needs no separate range pass.
  TitleStartup::CreateDefaultRecords();
  // One line for each dropped record and a single one more, unlike the dragons, where each
  // returning type is logged.
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 62 + 1);
  ASSERT_EQ(DC::ListHeroInfo.size(), 62u);
  for (int i = 0; i < 62; ++i) {
    const HeroInfo& h = *DC::ListHeroInfo[static_cast<size_t>(i)];
    EXPECT_EQ(h.id, i);
    EXPECT_TRUE(StoredRanges::IsHeroForm(h.typeClass, h.typeInClass, h.tier));
    EXPECT_EQ(h.level, 1);
  }
  ASSERT_NE(DC::GetInfoHeroByType(0, 0, 0), nullptr);
  EXPECT_EQ(DC::GetInfoHeroByType(0, 0, 0)->isUnlock, 1);

  // A few good records among bad and repeated ones: the good ones keep their progress, each form
  // is there once and every id stands at its position.
  DC::ListHeroInfo = {HeroInfo::Create(40, 1, 2, 2, 6, 9, 30, 1, {3, 2, 1}),
                      HeroInfo::Create(41, 1, 2, 2, 0, 1, 0, 0, {1, 0, 0}),
                      HeroInfo::Create(42, 0, 1, 0, 0, 1, 0, 1, {1, 0, 0}),
                      HeroInfo::Create(43, 5, 6, 2, 2, 4, 8, 1, {1, 0, 0})};
  // Of the four records the second repeats the form of the first and the third is no form. Two are
  // kept, 60 are added, and the stored ids 40 and 43 give way to positions in the list.
  StoredRanges::Apply("Cloud snapshot");
  ASSERT_EQ(DC::ListHeroInfo.size(), 62u);
  for (int i = 0; i < 62; ++i) EXPECT_EQ(DC::ListHeroInfo[static_cast<size_t>(i)]->id, i);
  auto kept = DC::GetInfoHeroByType(1, 2, 2);
  // The first record of a repeated form wins: the second had star 0 and level 1.
  EXPECT_EQ(kept->star, 6);
  EXPECT_EQ(kept->level, 9);
  EXPECT_EQ(kept->levelSkill, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(DC::GetInfoHeroByType(5, 6, 2)->soul, 8);
  EXPECT_EQ(DC::GetInfoHeroByType(0, 1, 0), nullptr);

  // A whole list of the forms is left exactly as stored, in its order.
  std::swap(DC::ListHeroInfo[3], DC::ListHeroInfo[4]);
  // Copies the pointers, so the comparison below fails if a record is replaced or moved. After the
  // swap two ids no longer match their positions, yet a complete list is not renumbered.
  const auto before = DC::ListHeroInfo;
  gk::LogCapture quiet;
  EXPECT_EQ(StoredRanges::Apply("LoadGame"), 0);
  EXPECT_EQ(DC::ListHeroInfo, before);
  EXPECT_EQ(quiet.Count(gk::LogLevel::Error), 0);
}

TEST_F(StateTest, DamagedDaysAndStampsAreRestampedToTodayAndSaneOnesKept) {
  const gk::DateTime now = statetest::FixedNow();
  const int today = CalendarDays::DayNumber(now);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    float monthly, valueGift;
    float monthlyAfter, valueGiftAfter;
  };
  // The day fields are floats. Whole numbers up to 2^24 are exact in a float, so the small offsets
  // in the table compare exactly.
  const auto t = static_cast<float>(today);
  // Zero means never stamped and is kept. A stamp 40 days old is kept too, but 30 * 366 = 10980
  // days is too far back, and even one day ahead counts as damaged. NaN compares false with
  // everything, so a check for too low or too high alone would let it through.
  const Case cases[] = {
      {"sane", t - 3, t - 40, t - 3, t - 40},
      {"never stamped", 0, 0, 0, 0},
      {"far in the past", -1e30f, t - 30 * 366, t, t},
      {"not a number", nan, nan, t, t},
      {"infinite", -inf, inf, t, t},
      {"in the future", t + 1, 1e30f, t, t},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the values of the previous row, so each case starts from the defaults.
    ResetGameState();
    GM::saveDayMonthlyPackage = c.monthly;
    GM::saveDayValueGift = c.valueGift;
    StoredRanges::CheckDays("LoadGame");
    EXPECT_EQ(GM::saveDayMonthlyPackage, c.monthlyAfter);
    EXPECT_EQ(GM::saveDayValueGift, c.valueGiftAfter);
  }
  ResetGameState();
  GM::saveDay = 999;
  GM::saveTimeMonthlyPackage = -30;
  GM::dayCollectDailyReward = 20;
  GM::saveTimeRefresh = now.AddDays(-2).ToBinaryText();
  GM::saveTimeBattlePass = now.AddDays(400000).ToBinaryText();
  GM::saveTimeEndless = "not a time";
  gk::LogCapture log;
  StoredRanges::CheckDays("LoadGame");
  // One line each for saveDay, saveTimeMonthlyPackage, dayCollectDailyReward, saveTimeBattlePass
  // and saveTimeEndless. The battle pass stamp parses but lies in the future, the endless one does
  // not parse, and stamps left empty by the reset add no line.
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 5);
  EXPECT_EQ(GM::saveDay, now.DayOfYear());
  EXPECT_EQ(GM::saveTimeMonthlyPackage, 0);
  EXPECT_EQ(GM::dayCollectDailyReward, 19);
  EXPECT_EQ(GM::saveTimeRefresh, now.AddDays(-2).ToBinaryText());
  EXPECT_EQ(GM::saveTimeBattlePass, now.ToBinaryText());
  EXPECT_EQ(GM::saveTimeEndless, now.ToBinaryText());
}

TEST_F(StateTest, TheStartUpLoadKeepsTheStoredFormsAndTakesThemInRange) {
  GM::totalGem = -9;
  GM::saveDayValueGift = std::numeric_limits<float>::quiet_NaN();
  // Saving writes the values as they are, so the store now holds -9 and the NaN.
  SaveGameController::SaveGame();
  // Puts the fields back to their defaults, so what is checked below comes from the load and its
  // range check.
  ResetGameState();
  gk::LogCapture log;
  gk::GameObject* go = gk::GameObject::Create("Save");
  go->AddComponent<SaveGameController>();
  EXPECT_EQ(GM::totalGem, 0);
  EXPECT_TRUE(std::isfinite(GM::saveDayValueGift));
  EXPECT_GE(log.Count(gk::LogLevel::Error), 1);
  EXPECT_EQ(gk::Prefs().GetInt("totalGem", 0), -9);  // the store itself is only written by the next save
}

}  // namespace
