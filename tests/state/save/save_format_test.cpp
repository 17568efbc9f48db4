// What SaveGame writes: the 102 keys, in order, each in its exact stored form; and a save after a load
// reproduces the store exactly.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/state/state_test_support.h"

namespace {

using GM = GameManager;
using DC = DataController;
using statetest::StateTest;

// The order that the save and load tests compare against, grouped by stored kind: 42 integers up
// to saveYear, 3 floats up to saveCashSpend, then the texts, which are 11 plain strings, 22 arrays
// and 24 record lists. A new key needs its place here and matching counts in the tests below.
const std::vector<std::string> kSaveOrder = {
    "key_stage", "key_rate", "key_sound", "key_music", "key_endless", "key_language", "key_fixError",
    "totalKeySummon", "totalCoin", "totalGem", "totalMedal", "totalSoulStone", "totalTicketLuckyWheel",
    "totalPointTalent", "totalTicketRaid", "totalBookSkills", "totalEnergy", "totalStoneCraft", "totalCoinPVP",
    "countListItem", "idMissionDaily", "checkItemRefresh", "saveDay", "saveDayFestival", "tutorial", "turnEndless",
    "collectFanpage", "collectGroup", "dayCollectDailyReward", "countDailyReward", "isFirstPurchase",
    "saveTimeMonthlyPackage", "starterPack", "beginnerPack", "weaponPack", "limitBuyEnergy", "idSessionEndless",
    "isLogin", "idDragonBattle", "avatar", "turnWatchLuckyWheel", "saveYear",
    "saveDayMonthlyPackage", "saveDayValueGift", "saveCashSpend",
    "saveTimeRefresh", "saveTimeCooldownEnergy", "saveTimeBattlePass", "saveTimeEndless", "saveTimeStarterPack",
    "saveTimeWeaponPack", "saveTimeSaveLoad", "userId", "userName", "nickName", "saveTimeEventMonthly",
    "toolGame", "key_star", "key_starHard", "key_OpenHard", "materialClass", "materialLevelUp",
    "materialItemUpgrade", "bonusDailyMission", "bonusDailyRewards", "key_packageHeroes", "key_freeSummon",
    "bonusValueGift", "tipGame", "giftCollect", "key_firstPurchaseGem", "pieceEquipment", "newFeature",
    "promotionFeature", "bonusGiftcode", "idHeroesBattleArena1", "idHeroesBattleArena2", "idHeroesBattleArena3",
    "ListHeroInfo", "ListNewbieMission", "ListDailyMission", "ListMissionSystem", "ListMissionDaily",
    "ListPubMissionFestival", "ListSummonMissionFestival", "ListShopMissionFestival", "ListDailyBattle",
    "ListPubMissionEvent", "ListSpendGemMissionEvent", "ListCollectMaterialMissionEvent", "ListArenaMissionEvent",
    "ListItemRefresh", "ListItemRefreshMedal", "ListItemRefreshPVP", "ListTalentInfo", "ListRewardInfo",
    "ListRewardStar", "ListBattlePassInfo", "ItemBags", "ListFestivalInfo", "ListDragonInfo", "ListVipInfo",
};

// The keys in first-read order.
std::vector<std::string> FirstReads(const std::vector<std::string>& reads) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  // insert reports true only for a key not seen before, so repeats drop out and the order is kept:
  // a, b, a gives a, b.
  for (const auto& k : reads)
    if (seen.insert(k).second) out.push_back(k);
  return out;
}

// Works on its own copy and puts moved directly in front of before: a, b, c with c moved before a
// gives c, a, b. moved must be in the list, since erasing the end iterator is undefined; an absent
// before would put it last.
std::vector<std::string> Moved(std::vector<std::string> keys, const std::string& moved, const std::string& before) {
  keys.erase(std::find(keys.begin(), keys.end(), moved));
  // The second search runs after the erase, because erasing invalidates iterators from that
  // position on.
  keys.insert(std::find(keys.begin(), keys.end(), before), moved);
  return keys;
}

TEST_F(StateTest, SaveWritesThe102KeysInTheirOrderAndKinds) {
  auto recording = std::make_unique<statetest::RecordingStore>();
  // The raw pointer is taken before ownership moves away, and stays usable only until another
  // SetPrefs replaces the store.
  auto* store = recording.get();
  gk::SetPrefs(std::move(recording));
  SaveGameController::SaveGame();

  ASSERT_EQ(kSaveOrder.size(), 102u);
  // Equality with the recorded writes also rules out a key written twice or one outside the list.
  EXPECT_EQ(store->writes, kSaveOrder);
  EXPECT_EQ(SaveGameController::SaveKeys(), kSaveOrder);
  int ints = 0, floats = 0, texts = 0;
  for (const auto& k : kSaveOrder) {
    const auto kind = store->KindOf(k);
    ASSERT_TRUE(kind.has_value()) << k;
    ints += *kind == gk::PrefKind::Int;
    floats += *kind == gk::PrefKind::Float;
    texts += *kind == gk::PrefKind::Text;
  }
  EXPECT_EQ(ints, 42);
  EXPECT_EQ(floats, 3);
  EXPECT_EQ(texts, 11 + 22 + 24);
  EXPECT_EQ(store->inner.Keys().size(), 102u);
}

TEST_F(StateTest, LoadReadsInSaveOrderWithItsFourExceptions) {
  auto recording = std::make_unique<statetest::RecordingStore>();
  auto* store = recording.get();
  gk::SetPrefs(std::move(recording));
  SaveGameController::SaveGame();
  // Drops any reads made while saving, so that only those of the load are compared.
  store->reads.clear();
  SaveGameController::LoadGame();

  // Each call builds on the previous result. Three of them swap neighbours, such as key_music
  // before key_sound; turnEndless instead jumps over five keys, from behind tutorial to in front
  // of idMissionDaily.
  auto expected = Moved(kSaveOrder, "key_music", "key_sound");
  expected = Moved(expected, "totalTicketLuckyWheel", "totalSoulStone");
  expected = Moved(expected, "turnEndless", "idMissionDaily");
  expected = Moved(expected, "tipGame", "bonusValueGift");
  EXPECT_EQ(FirstReads(store->reads), expected);
}

TEST_F(StateTest, StoredFormsOfNumbersTextsAndArrays) {
  GM::totalCoin = -42;
  GM::saveCashSpend = 0.1f;
  // Bytes outside ASCII, here one three-byte UTF-8 character, must come back unchanged.
  GM::userName = "Ti\xE1\xBA\xBFng";
  GM::bonusGiftcode.clear();
  SaveGameController::SaveGame();
  const gk::PrefsStore& p = gk::Prefs();
  EXPECT_EQ(p.GetInt("totalCoin"), -42);
  EXPECT_EQ(p.GetFloat("saveCashSpend"), 0.1f);
  EXPECT_EQ(p.GetString("userName"), "Ti\xE1\xBA\xBFng");
  EXPECT_EQ(p.GetString("saveTimeSaveLoad"), "");  // unset stamps are written as the empty text

  struct ArrayForm {
    const char* key;
    const char* text;
  };
  // The length follows the element count: a lead byte plus four bytes per integer, so five
  // integers make 1 + 5 * 4 = 21 bytes before they are turned into text.
  const ArrayForm forms[] = {
      {"materialClass", "AQIAAAAAAAAAAAAAAAAAAAAAAAAA"},  // 2, 0, 0, 0, 0: 21 bytes
      {"idHeroesBattleArena1", "Af///////////////////////////////////////////////w=="},
      {"toolGame", "AQEAAAABAAAAAQAAAAEAAAABAAAAAQAAAA=="},
      {"bonusGiftcode", "AQ=="},  // an empty array is the single byte 1
  };
  for (const auto& f : forms) EXPECT_EQ(p.GetString(f.key), f.text) << f.key;
}

TEST_F(StateTest, RecordListsAreStoredAsIndentedWrappers) {
  DC::ListBattlePassInfo = {BattlePassInfo::Create(1, 3, 450)};
  DC::ListRewardStar = {RewardStar::Create(0, {1, 0, 0}, {0, 0, 0}, {0, 0, 0})};
  SaveGameController::SaveGame();
  const gk::PrefsStore& p = gk::Prefs();
  // The whole text is compared, so member order, the four-space indent and the absent final
  // newline count too.
  EXPECT_EQ(p.GetString("ListBattlePassInfo"),
            "{\n"
            "    \"Items\": [\n"
            "        {\n"
            "            \"unlockPremium\": 1,\n"
            "            \"levelBattle\": 3,\n"
            "            \"expBattlePass\": 450\n"
            "        }\n"
            "    ]\n"
            "}");
  EXPECT_EQ(p.GetString("ListRewardStar"),
            "{\n"
            "    \"Items\": [\n"
            "        {\n"
            "            \"id\": 0,\n"
            "            \"bonusEasy\": [\n"
            "                1,\n"
            "                0,\n"
            "                0\n"
            "            ],\n"
            "            \"bonusHard\": [\n"
            "                0,\n"
            "                0,\n"
            "                0\n"
            "            ],\n"
            "            \"bonusHell\": [\n"
            "                0,\n"
            "                0,\n"
            "                0\n"
            "            ]\n"
            "        }\n"
            "    ]\n"
            "}");
  // An empty list keeps its wrapper, with the brackets closed on the same line.
  EXPECT_EQ(p.GetString("ItemBags"), "{\n    \"Items\": []\n}");
}

TEST_F(StateTest, SaveLoadSaveReproducesEveryKeyExactly) {
  statetest::SetDistinctProgress(2, 25);
  SaveGameController::SaveGame();
  const auto first = statetest::Dump(gk::Prefs());
  ASSERT_EQ(first.size(), 102u);

  // Clearing the fields makes the second save depend on what the load brought back rather than on
  // values still in memory.
  ResetGameState();
  SaveGameController::LoadGame();
  // The swap must follow the load, which reads the first store. Saving into an empty store then
  // exposes a key that is not written, which old entries would hide.
  gk::SetPrefs(std::make_unique<gk::MemoryPrefsStore>());
  SaveGameController::SaveGame();
  EXPECT_SAME_STORE(statetest::Dump(gk::Prefs()), first);

  // And the fields themselves came back.
  EXPECT_EQ(GM::key_stage, 2);
  EXPECT_EQ(GM::totalCoin, -10);
  EXPECT_EQ(GM::pieceEquipment.size(), 25u);  // stored longer than its default: loaded whole
  EXPECT_EQ(GM::key_star[5], INT32_MIN);
  EXPECT_EQ(DC::ItemBags.size(), 25u);
  EXPECT_EQ(DC::ListHeroInfo.size(), 62u);
  EXPECT_EQ(DC::ListHeroInfo[61]->levelSkill, (std::vector<int>{3, 1, 3}));
}

// The list in memory starts with one record, so the test fails if the load ignores a stored empty
// list. Empty is a valid value here, unlike unreadable text, which leaves the list in memory as it
// is.
TEST_F(StateTest, AnEmptyListIsSavedAndLoadedEmpty) {
  DC::ListItemRefresh = {ItemsRefresh::Create(0, 0, 0, 0, 0, 0, 10)};
  gk::Prefs().SetString("ListItemRefresh", "{\n    \"Items\": []\n}");
  SaveGameController::LoadGame();
  EXPECT_TRUE(DC::ListItemRefresh.empty());
}

}  // namespace
