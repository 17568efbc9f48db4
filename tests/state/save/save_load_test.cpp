// LoadGame, FixTime and the component: missing keys, padding, corrupt values, stamps, single instance
// and the save triggers.
#include <string>
#include <vector>

#include "tests/state/state_test_support.h"

namespace {

using GM = GameManager;
using DC = DataController;
using statetest::FixedNow;
using statetest::StateTest;

// Stamps are compared as exact text, which works because the code under test reads the same fixed
// clock.
std::string Now() { return FixedNow().ToBinaryText(); }

// The stamps that FixTime fills when they are empty. saveTimeSaveLoad is not among them: it stays
// empty, and the tests check that separately. Pointers are returned so that a caller reads the
// values as they stand after the component has run.
std::vector<std::string*> RepairedStamps() {
  return {&GM::saveTimeRefresh, &GM::saveTimeCooldownEnergy, &GM::saveTimeBattlePass, &GM::saveTimeEndless,
          &GM::saveTimeStarterPack, &GM::saveTimeWeaponPack, &GM::saveTimeEventMonthly};
}

// Adding the component runs the repair and the load at once, so callers can check the fields on
// the next line without stepping a frame.
SaveGameController* CreateSaveController(const char* name = "SaveGame") {
  return gk::GameObject::Create(name)->AddComponent<SaveGameController>();
}

// [SECTION] First launch and stamps

TEST_F(StateTest, FirstLaunchKeepsDefaultsAndStampsTheLaunch) {
  // The store is empty here, so the fields below show the defaults plus whatever the repair
  // changed.
  CreateSaveController();
  for (std::string* s : RepairedStamps()) EXPECT_EQ(*s, Now());
  EXPECT_EQ(Now().size(), 20u);  // a minus sign and 19 digits
  EXPECT_EQ(Now()[0], '-');
  EXPECT_EQ(GM::saveTimeSaveLoad, "");
  EXPECT_EQ(GM::saveDayFestival, 0);  // saveDay is still 0
  EXPECT_EQ(GM::totalCoin, 1000);
  EXPECT_EQ(GM::key_OpenHard, std::vector<int>(132, 2));
  EXPECT_TRUE(DC::ListHeroInfo.empty());
  EXPECT_TRUE(gk::Prefs().Keys().empty());  // loading writes nothing
}

TEST_F(StateTest, StoredStampsWinAndStoredEmptyStampsAreFilledAfterTheLoad) {
  const std::string old = FixedNow().AddDays(-30).ToBinaryText();
  auto& p = gk::Prefs();
  p.SetString("saveTimeRefresh", old);
  p.SetString("saveTimeEndless", "");  // would otherwise reach its readers unparsable
  p.SetString("saveTimeSaveLoad", "");
  // saveDay is not stored and stays 0, the state in which the repair zeroes this field. The 6
  // survives because that repair runs before the load; the pass after the load fills empty stamps
  // and must leave the festival day alone.
  p.SetInt("saveDayFestival", 6);
  CreateSaveController();
  EXPECT_EQ(GM::saveTimeRefresh, old);
  EXPECT_EQ(GM::saveTimeEndless, Now());
  EXPECT_EQ(GM::saveTimeSaveLoad, "");  // never repaired
  EXPECT_EQ(GM::saveDayFestival, 6);    // the load replaces the repair's 0
  // The filled stamp has to parse and, taken to local time, give back the exact ticks of the
  // clock.
  auto parsed = gk::DateTime::FromBinaryText(GM::saveTimeEndless);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->ToLocalTime().ticks, FixedNow().ticks);
}

TEST_F(StateTest, FixTimeLeavesSetStampsAndFestivalAloneOnceADayIsStored) {
  // With a saveDay other than 0, FixTime must keep the festival day instead of zeroing it.
  GM::saveDay = 40;
  GM::saveDayFestival = 9;
  GM::saveTimeBattlePass = "-8585000000000000000";
  SaveGameController::FixTime();
  EXPECT_EQ(GM::saveDayFestival, 9);
  EXPECT_EQ(GM::saveTimeBattlePass, "-8585000000000000000");
  EXPECT_EQ(GM::saveTimeWeaponPack, Now());
  EXPECT_EQ(GM::saveTimeSaveLoad, "");
}

// [SECTION] Missing keys and kinds

TEST_F(StateTest, MissingKeysLeaveTheirFields) {
  // None of the four fields set here has a key in the store, so a load that reset absent fields to
  // their defaults would fail below.
  GM::totalGem = 555;
  GM::nickName = "Kept";
  GM::key_star[0] = 3;
  DC::ListVipInfo = {VipInfo::Create(1, 100, 0, std::vector<int>(8, 0))};
  gk::Prefs().SetInt("totalCoin", 12);
  SaveGameController::LoadGame();
  EXPECT_EQ(GM::totalCoin, 12);
  EXPECT_EQ(GM::totalGem, 555);
  EXPECT_EQ(GM::nickName, "Kept");
  EXPECT_EQ(GM::key_star[0], 3);
  ASSERT_EQ(DC::ListVipInfo.size(), 1u);
}

TEST_F(StateTest, AKeyOfTheWrongKindIsLoggedAndSkipped) {
  auto& p = gk::Prefs();
  // Each wrong key holds a kind its field does not use, and nothing is converted: the text 500
  // does not become 500 coins, and the integer 3 does not become 3.0 for the float saveCashSpend.
  p.SetString("totalCoin", "500");
  p.SetInt("saveCashSpend", 3);
  p.SetInt("userId", 7);
  p.SetFloat("toolGame", 1.0f);
  // Record lists are stored as JSON text, so a number here is a wrong kind and not an empty list.
  p.SetInt("ItemBags", 0);
  p.SetInt("totalGem", 42);
  gk::LogCapture log;
  SaveGameController::LoadGame();
  EXPECT_EQ(GM::totalCoin, 1000);
  EXPECT_EQ(GM::saveCashSpend, 0.0f);
  EXPECT_EQ(GM::userId, "");
  EXPECT_EQ(GM::toolGame, std::vector<int>(6, 1));
  EXPECT_EQ(GM::totalGem, 42);  // keys after a bad one are still read
  for (const char* key : {"totalCoin", "saveCashSpend", "userId", "toolGame", "ItemBags"})
    EXPECT_TRUE(log.Contains(gk::LogLevel::Error, key)) << key;
}

// [SECTION] Padding

struct ArrayField {
  const char* key;
  // Points at the static field itself, so one row gives the default before the load and the result
  // after it.
  std::vector<int>* field;
};

// Each row pairs a key with the field it must load into. A new saved array needs a row here and a
// higher count in the padding test.
const ArrayField kArrays[] = {
    {"toolGame", &GM::toolGame},
    {"key_star", &GM::key_star},
    {"key_starHard", &GM::key_starHard},
    {"key_OpenHard", &GM::key_OpenHard},
    {"materialClass", &GM::materialClass},
    {"materialLevelUp", &GM::materialLevelUp},
    {"materialItemUpgrade", &GM::materialItemUpgrade},
    {"bonusDailyMission", &GM::bonusDailyMission},
    {"bonusDailyRewards", &GM::bonusDailyRewards},
    {"key_packageHeroes", &GM::key_packageHeroes},
    {"key_freeSummon", &GM::key_freeSummon},
    {"bonusValueGift", &GM::bonusValueGift},
    {"tipGame", &GM::tipGame},
    {"giftCollect", &GM::giftCollect},
    {"key_firstPurchaseGem", &GM::key_firstPurchaseGem},
    {"pieceEquipment", &GM::pieceEquipment},
    {"newFeature", &GM::newFeature},
    {"promotionFeature", &GM::promotionFeature},
    {"bonusGiftcode", &GM::bonusGiftcode},
    {"idHeroesBattleArena1", &GM::idHeroesBattleArena1},
    {"idHeroesBattleArena2", &GM::idHeroesBattleArena2},
    {"idHeroesBattleArena3", &GM::idHeroesBattleArena3},
};

// The first stored value of an array: 70, but for the arena teams distinct hero ids (0, 4, 8), since
// the load empties a hero id out of range or standing in two teams.
int Base(const std::string& key) {
  // The rfind call is a prefix test, and the last character picks the team: '2' gives 4 * 1 = 4.
  // Half of a nine-slot team is four values, so the teams store 0-3, 4-7 and 8-11 and share no
  // hero.
  if (key.rfind("idHeroesBattleArena", 0) == 0) return 4 * (key.back() - '1');
  return 70;
}

TEST_F(StateTest, EveryShortStoredArrayIsPaddedWithItsDefaultTail) {
  ASSERT_EQ(std::size(kArrays), 22u);
  std::vector<std::vector<int>> defaults;
  for (const auto& a : kArrays) {
    // Copied now, because LoadGame overwrites the fields and the expected tails come from these
    // copies.
    defaults.push_back(*a.field);
    // For key_star, 132 / 2 = 66 values are stored, 70 to 135, and slots 66 to 131 must come from
    // the default.
    const size_t shorter = a.field->size() / 2;  // 0 for the shortest: an empty stored array
    std::vector<int> stored(shorter);
    for (size_t i = 0; i < shorter; ++i) stored[i] = Base(a.key) + static_cast<int>(i);
    gk::Prefs().SetIntArray(a.key, stored);
  }
  // LoadGame on its own does not apply the StoredRanges limits: a star value of 70 passes here,
  // though StoredRanges::Apply cuts stars to 3.
  SaveGameController::LoadGame();
  for (size_t n = 0; n < std::size(kArrays); ++n) {
    const auto& a = kArrays[n];
    const auto& def = defaults[n];
    // Asserted before the inner loop, which indexes the field by the length of its default.
    ASSERT_EQ(a.field->size(), def.size()) << a.key;
    const size_t shorter = def.size() / 2;
    for (size_t i = 0; i < def.size(); ++i)
      EXPECT_EQ((*a.field)[i], i < shorter ? Base(a.key) + static_cast<int>(i) : def[i]) << a.key << "[" << i << "]";
  }
}

TEST_F(StateTest, StarsFromAnOlderReleaseKeepTheirValues) {
  // The 100 stored values fill slots 0 to 99 and the default fills the other 32, so the checks on
  // 99 and 100 sit on both sides of the seam.
  std::vector<int> stored(100, 3);
  gk::Prefs().SetIntArray("key_star", stored);
  std::vector<int> longer(140, 1);
  gk::Prefs().SetIntArray("key_OpenHard", longer);
  SaveGameController::LoadGame();
  ASSERT_EQ(GM::key_star.size(), 132u);
  EXPECT_EQ(GM::key_star[99], 3);
  EXPECT_EQ(GM::key_star[100], 0);
  EXPECT_EQ(GM::key_OpenHard, longer);  // longer than its default: loaded whole
}

TEST_F(StateTest, FixIntArrayAfterUpdateTakesTheMissingTailFromTheGivenArray) {
  gk::Prefs().SetIntArray("k", {9, 8});
  // The stored values win slot by slot, and the given array supplies slots 2 and 3. In the next
  // two calls a given array shorter than the stored one cuts nothing, and a missing key returns
  // the given array as it is.
  EXPECT_EQ(SaveGameController::FixIntArrayAfterUpdate({1, 2, 3, 4}, "k"), (std::vector<int>{9, 8, 3, 4}));
  EXPECT_EQ(SaveGameController::FixIntArrayAfterUpdate({1}, "k"), (std::vector<int>{9, 8}));
  EXPECT_EQ(SaveGameController::FixIntArrayAfterUpdate({1, 2}, "missing"), (std::vector<int>{1, 2}));
}

// [SECTION] Corrupt values

struct CorruptCase {
  const char* key;
  // Put under the key as raw text with SetString, bypassing the encoding that SetIntArray applies.
  const char* text;
  const char* logged;  // a fragment of the error line
};

TEST_F(StateTest, CorruptArraysFallBackToTheValueInMemory) {
  // The order must match the before and after lists below, since the three are compared by index.
  const CorruptCase cases[] = {
      {"giftCollect", "", "Corrupt preference file for giftCollect"},          // no bytes
      {"key_star", "AQID", "Corrupt preference file for key_star"},            // 3 bytes: not 1 + 4n
      {"toolGame", "AgEAAAA=", "toolGame is not a Int32 array"},               // kind byte 2
      {"materialClass", "not base64!", "materialClass is not valid Base64"},   // not Base64 at all
      {"key_packageHeroes", "AQ=", "key_packageHeroes is not valid Base64"},  // bad padding
      {"idHeroesBattleArena2", "AQ==\n", "idHeroesBattleArena2 is not valid Base64"},
  };
  GM::materialClass = {7, 7, 7, 7, 7};  // a value in memory that is not the default
  GM::key_packageHeroes[3] = 1;
  // 30 is a valid arena hero id standing in one team, so the load has no reason of its own to
  // empty the slot.
  GM::idHeroesBattleArena2[0] = 30;
  // Copies taken after the edits above and before the load: falling back to the defaults instead
  // of memory would not match them.
  const auto before = std::vector<std::vector<int>>{GM::giftCollect, GM::key_star, GM::toolGame, GM::materialClass,
                                                    GM::key_packageHeroes, GM::idHeroesBattleArena2};
  for (const auto& c : cases) gk::Prefs().SetString(c.key, c.text);
  gk::Prefs().SetIntArray("tipGame", std::vector<int>(15, 1));  // a good array among the bad ones

  gk::LogCapture log;
  SaveGameController::LoadGame();
  const auto after = std::vector<std::vector<int>>{GM::giftCollect, GM::key_star, GM::toolGame, GM::materialClass,
                                                   GM::key_packageHeroes, GM::idHeroesBattleArena2};
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(after[i], before[i]) << cases[i].key;
    EXPECT_TRUE(log.Contains(gk::LogLevel::Error, cases[i].logged)) << cases[i].logged;
  }
  EXPECT_EQ(GM::tipGame, std::vector<int>(15, 1));
  // Reading never rewrites a key: the bad text stays until the next save.
  EXPECT_EQ(gk::Prefs().GetString("materialClass"), "not base64!");
}

TEST_F(StateTest, CorruptRecordListsKeepTheListInMemory) {
  auto hero = HeroInfo::Create(0, 0, 0, 0, 0, 4, 0, 1, {1, 0, 0});
  DC::ListHeroInfo = {hero};
  DC::ListDragonInfo = {DragonInfo::Create(0, 0, 0, 0, 0, 0, 1)};
  DC::ListRewardInfo = {RewardInfo::Create(0, 1, 1)};
  auto& p = gk::Prefs();
  // This text and the next one cannot yield a list at all, so the list in memory stays. The reward
  // list after them parses with one bad member, which costs that member and not the list.
  p.SetString("ListHeroInfo", "{\"Items\": [ {\"id\": 0,");  // cut short
  p.SetString("ListDragonInfo", "{\"Items\": 5}");
  p.SetString("ListRewardInfo", "{\"Items\": [{\"id\": \"zero\", \"collectPremium\": 1}]}");  // one bad member
  p.SetString("ListVipInfo", "{\"Items\": [{\"levelVIP\": 4}]}");  // after them, and good
  gk::LogCapture log;
  SaveGameController::LoadGame();
  ASSERT_EQ(DC::ListHeroInfo.size(), 1u);
  // Compares pointers: the very same record object must still be in the list.
  EXPECT_EQ(DC::ListHeroInfo[0], hero);
  ASSERT_EQ(DC::ListDragonInfo.size(), 1u);
  ASSERT_EQ(DC::ListRewardInfo.size(), 1u);
  EXPECT_EQ(DC::ListRewardInfo[0]->id, 0);
  // The record in memory held 1, so this 0 shows that the stored record replaced it and that its
  // absent member took the default.
  EXPECT_EQ(DC::ListRewardInfo[0]->collectNormal, 0);
  EXPECT_EQ(DC::ListRewardInfo[0]->collectPremium, 1);
  ASSERT_EQ(DC::ListVipInfo.size(), 1u);
  EXPECT_EQ(DC::ListVipInfo[0]->levelVIP, 4);
  EXPECT_EQ(DC::ListVipInfo[0]->rewardInstantVIP, std::vector<int>(8, 0));
  for (const char* key : {"ListHeroInfo", "ListDragonInfo"}) {
    EXPECT_TRUE(log.Contains(gk::LogLevel::Error, std::string("LoadGame: ") + key)) << key;
    // The unreadable text is copied under a second key, so it outlives the next save, which writes
    // the list in memory over the original key.
    EXPECT_EQ(p.GetString(SaveGameController::DamagedKey(key)), p.GetString(key)) << key;
  }
  EXPECT_TRUE(log.Contains("not valid JSON"));
  EXPECT_TRUE(log.Contains("member 'Items' is not an array"));
  EXPECT_TRUE(log.Contains(gk::LogLevel::Warning,
                           "LoadGame: ListRewardInfo record 0, member 'id': not an integer; it takes its default"));
  // The list was taken apart from one member, so no copy of its text is set aside.
  EXPECT_FALSE(p.HasKey(SaveGameController::DamagedKey("ListRewardInfo")));
}

TEST_F(StateTest, ALoadedListIsANewListObject) {
  auto old = HeroInfo::Create(0, 0, 0, 0, 0, 1, 0, 1, {1, 0, 0});
  DC::ListHeroInfo = {old};
  gk::Prefs().SetString("ListHeroInfo", R"({"Items":[{"id":0,"level":9}]})");
  SaveGameController::LoadGame();
  ASSERT_EQ(DC::ListHeroInfo.size(), 1u);
  // Pointers again: the load must build new records and not write into the old ones.
  EXPECT_NE(DC::ListHeroInfo[0], old);
  EXPECT_EQ(DC::ListHeroInfo[0]->level, 9);
  EXPECT_EQ(old->level, 1);  // a screen holding the old record is not changed under it
}

// [SECTION] The component

TEST_F(StateTest, TheFirstCopyIsKeptAndALaterCopyDestroysItselfAfterReloading) {
  auto* first = CreateSaveController("First");
  EXPECT_EQ(SaveGameController::Instance(), first);

  GM::totalCoin = 1;  // in memory only; the store says otherwise
  gk::Prefs().SetInt("totalCoin", 2500);
  auto* secondObject = gk::GameObject::Create("Second");
  secondObject->AddComponent<SaveGameController>();
  EXPECT_EQ(GM::totalCoin, 2500);  // the later copy still reloads every key
  // The object is only marked here. Its removal happens in the frame stepped below, and tearing
  // down the second copy must not clear the instance that belongs to the first.
  EXPECT_TRUE(secondObject->IsDestroying());
  EXPECT_EQ(SaveGameController::Instance(), first);

  gk::Engine::StepFrames(1);
  EXPECT_EQ(SaveGameController::Instance(), first);
  gk::Destroy(first->gameObject());
  gk::Engine::StepFrames(1);
  EXPECT_EQ(SaveGameController::Instance(), nullptr);
}

TEST_F(StateTest, PauseResumeAndQuitSaveAndFocusDoesNot) {
  auto owned = std::make_unique<gk::MemoryPrefsStore>();
  // SetPrefs takes ownership, so this raw pointer stays usable only while the store remains
  // installed.
  auto* store = owned.get();
  gk::SetPrefs(std::move(owned));
  CreateSaveController();

  GM::totalCoin = 777;
  // The store started empty, so a save on either focus change would leave the totalCoin key
  // behind.
  gk::Engine::SendApplicationFocus(false);
  gk::Engine::SendApplicationFocus(true);
  EXPECT_FALSE(store->HasKey("totalCoin"));

  gk::Engine::SendApplicationPause(true);
  EXPECT_EQ(store->GetInt("totalCoin"), 777);
  // One save writes the whole state: 42 integers, 3 floats, 11 texts, 22 arrays and 24 record
  // lists make 102 keys, the same fields that SetDistinctProgress fills. A new saved field changes
  // this number.
  EXPECT_EQ(store->Keys().size(), 102u);
  const int commits = store->CommitCount();
  EXPECT_GE(commits, 1);  // the engine commits after the notification

  GM::totalCoin = 778;
  // Resuming saves as well, so the store moves from 777 to 778 without another pause.
  gk::Engine::SendApplicationPause(false);
  EXPECT_EQ(store->GetInt("totalCoin"), 778);

  GM::totalCoin = 779;
  gk::Engine::SendApplicationQuit();
  EXPECT_EQ(store->GetInt("totalCoin"), 779);
  // Measured against the count taken after the first pause.
  EXPECT_GT(store->CommitCount(), commits);
}

}  // namespace
