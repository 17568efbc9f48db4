// The cloud snapshot: its JSON form, the checks before a download is applied, and the apply.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "state/calendar/CalendarDays.h"
#include "state/save/StoredRanges.h"

#include "tests/state/cloud_support.h"
#include "tests/state/state_test_support.h"

namespace {

using Json = nlohmann::ordered_json;

// Adds nothing to the state fixture; the name groups the tests that change the game's global
// progress.
class CloudSnapshot : public statetest::StateTest {};

// The snapshot's members and their order are what the web service keeps.
TEST_F(CloudSnapshot, JsonHasTheNinetyNineKeysInOrderAndPlainLists) {
  cloudtest::SetPlayedProgress(1);
  // Parsed as ordered_json, which keeps the members in text order. The plain nlohmann::json type
  // sorts its keys, and the order check below would then say nothing about the text.
  const Json j = Json::parse(UserData::CreateUserInfo().ToJson());
  const std::vector<std::string> expected = {
      "key_sound", "key_music", "key_rate", "key_stage", "key_language", "key_endless", "key_fixError",
      "totalKeySummon", "totalCoin", "totalGem", "totalMedal", "totalBookSkills", "totalSoulStone",
      "totalTicketLuckyWheel", "totalPointTalent", "totalTicketRaid", "totalEnergy", "totalStoneCraft",
      "totalCoinPVP", "tutorial", "countListItem", "turnEndless", "idMissionDaily", "checkItemRefresh", "saveDay",
      "saveDayFestival", "collectFanpage", "collectGroup", "countDailyReward", "dayCollectDailyReward",
      "isFirstPurchase", "saveTimeMonthlyPackage", "starterPack", "beginnerPack", "weaponPack", "limitBuyEnergy",
      "idSessionEndless", "isLogin", "idDragonBattle", "avatar", "turnWatchLuckyWheel", "saveDayMonthlyPackage",
      "saveDayValueGift", "saveCashSpend", "newFeature", "giftCollect", "key_firstPurchaseGem", "toolGame",
      "tipGame", "materialItemUpgrade", "materialClass", "materialLevelUp", "bonusDailyMission",
      "bonusDailyRewards", "bonusValueGift", "key_packageHeroes", "key_freeSummon", "pieceEquipment",
      "promotionFeature", "bonusGiftcode", "key_star", "key_starHard", "key_OpenHard", "idHeroesBattleArena1",
      "idHeroesBattleArena2", "idHeroesBattleArena3", "saveTimeRefresh", "saveTimeCooldownEnergy",
      "saveTimeBattlePass", "saveTimeEndless", "saveTimeStarterPack", "saveTimeWeaponPack", "saveTimeSaveLoad",
      "nickName", "saveTimeEventMonthly", "ListHeroInfo", "ItemBags", "ListItemRefresh", "ListItemRefreshMedal",
      "ListItemRefreshPVP", "ListMissionSystem", "ListNewbieMission", "ListDailyMission", "ListMissionDaily",
      "ListPubMissionFestival", "ListSummonMissionFestival", "ListShopMissionFestival", "ListDailyBattle",
      "ListPubMissionEvent", "ListSpendGemMissionEvent", "ListCollectMaterialMissionEvent",
      "ListArenaMissionEvent", "ListTalentInfo", "ListRewardInfo", "ListRewardStar", "ListBattlePassInfo",
      "ListFestivalInfo", "ListDragonInfo", "ListVipInfo"};
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, expected);
  ASSERT_TRUE(j["ListHeroInfo"].is_array());  // no {"Items":[...]} wrapping
  EXPECT_EQ(j["ListHeroInfo"].size(), 62u);
  EXPECT_EQ(j["ListHeroInfo"][1]["level"], 6);
  EXPECT_EQ(j["totalGem"], 1001);
  // dump() without an indent writes no white space, so the two texts are equal only if ToJson
  // writes none either.
  EXPECT_EQ(j.dump(), UserData::CreateUserInfo().ToJson());  // compact
  // The account id travels beside the snapshot, as its own form field and record member.
  EXPECT_EQ(j.find("userId"), j.end());
}

TEST_F(CloudSnapshot, DownloadOfOwnSnapshotReproducesTheProgress) {
  cloudtest::SetPlayedProgress(2);
  const std::string uploaded = cloudtest::Progress();
  // Moves the game to another generation before the apply. Without this step an apply that did
  // nothing would pass too.
  cloudtest::SetPlayedProgress(5);
  std::string why;
  auto d = UserData::FromDownload(uploaded, &why);
  ASSERT_TRUE(d) << why;
  UserData::ParseUserData(*d);
  // Compared inside EXPECT_TRUE so that a failure does not print two whole snapshots.
  EXPECT_TRUE(cloudtest::Progress() == uploaded);
}

// Has a suite name of its own because GoogleTest does not allow TEST and TEST_F in one suite.
TEST(CloudSnapshotLengthen, KeepsTheHeldTailAndNeverCuts) {
  std::vector<int> held(132);
  // Each held value names its index, so the seam is easy to check: 84 downloaded threes fill
  // positions 0 to 83, and position 84 must then hold 1084.
  for (int i = 0; i < 132; ++i) held[i] = 1000 + i;
  std::vector<int> downloaded(84, 3);
  auto out = UserData::FixIntArrayAfterUpdate(held, downloaded);
  ASSERT_EQ(out.size(), 132u);
  EXPECT_EQ(out[83], 3);
  EXPECT_EQ(out[84], 1084);
  EXPECT_EQ(out[131], 1131);
  // With 140 downloaded values against 132 held there is no tail to add, and the longer array
  // comes through whole.
  std::vector<int> longer(140, 9);
  EXPECT_EQ(UserData::FixIntArrayAfterUpdate(held, longer), longer);
  EXPECT_EQ(UserData::FixIntArrayAfterUpdate({}, {}), std::vector<int>{});
}

// Guarded lists keep the held records when the snapshot's are empty; the others are replaced.
TEST_F(CloudSnapshot, ApplyKeepsGuardedListsAndIdentity) {
  cloudtest::SetPlayedProgress(1);
  GameManager::userId = "me";
  GameManager::userName = "Me";
  // Edited as a structure and given straight to ParseUserData, so the checks of FromDownload play
  // no part here.
  UserData d = UserData::CreateUserInfo();
  d.ListVipInfo.clear();
  d.ListDragonInfo.clear();
  d.ListPubMissionEvent.clear();
  d.ListItemRefresh.clear();
  d.ItemBags.clear();
  // Shorter than the 132 stars held, so the apply has to join the two: index 83 is the last
  // downloaded star and index 84 the first held one.
  d.key_star.assign(84, 1);
  d.totalGem = 5;
  auto vip = DataController::ListVipInfo;
  auto dragons = DataController::ListDragonInfo;
  UserData::ParseUserData(d);
  EXPECT_EQ(DataController::ListVipInfo, vip);
  EXPECT_EQ(DataController::ListDragonInfo, dragons);
  EXPECT_EQ(DataController::ListPubMissionEvent.size(), 4u);
  // The bag and the shop list are not guarded. An empty list in the snapshot is a real state for
  // them and empties the held one.
  EXPECT_TRUE(DataController::ItemBags.empty());
  EXPECT_TRUE(DataController::ListItemRefresh.empty());
  EXPECT_EQ(GameManager::key_star.size(), 132u);
  EXPECT_EQ(GameManager::key_star[83], 1);
  EXPECT_EQ(GameManager::key_star[84], 0);
  EXPECT_EQ(GameManager::totalGem, 5);
  EXPECT_EQ(GameManager::userId, "me");
  EXPECT_EQ(GameManager::userName, "Me");
}

TEST_F(CloudSnapshot, MissingMembersKeepTheHeldValues) {
  cloudtest::SetPlayedProgress(1);
  // This 7 goes into the snapshot and is then erased from it. The held value becomes 9 later, so
  // finding 9 at the end proves that the member was skipped, not restored from the upload or
  // defaulted.
  GameManager::idHeroesBattleArena2[0] = 7;
  Json j = Json::parse(UserData::CreateUserInfo().ToJson());
  j.erase("idHeroesBattleArena2");
  j.erase("ListTalentInfo");
  j.erase("totalGem");
  // One member stays in and changes, to show that the rest of the snapshot is still applied.
  j["totalCoin"] = 12;
  cloudtest::SetPlayedProgress(1);
  GameManager::idHeroesBattleArena2[0] = 9;
  GameManager::totalGem = 77;
  auto d = UserData::FromDownload(j.dump());
  ASSERT_TRUE(d);
  UserData::ParseUserData(*d);
  EXPECT_EQ(GameManager::idHeroesBattleArena2[0], 9);
  EXPECT_EQ(GameManager::totalGem, 77);
  EXPECT_EQ(GameManager::totalCoin, 12);
  // A talent list that is absent keeps the held 47 records, whereas one that is present but empty
  // is refused by the checks.
  EXPECT_EQ(DataController::ListTalentInfo.size(), 47u);
}

TEST_F(CloudSnapshot, ADownloadedRecordOutOfRangeIsTakenInRangeWithALogLine) {
  // The checks let these through; the game takes them only within its ranges.
  cloudtest::SetPlayedProgress(1);
  Json j = Json::parse(UserData::CreateUserInfo().ToJson());
  j["ListDragonInfo"][1]["star"] = -1;
  j["ListHeroInfo"][0]["level"] = 2147483647;
  j["ListHeroInfo"][3]["soul"] = -8;
  j["totalCoin"] = -40;
  // Far outside what an int can hold, so it has to be caught before any conversion to a whole day
  // number. It comes back as today's number, not as the nearest limit.
  j["saveDayMonthlyPackage"] = -1e30;
  auto d = UserData::FromDownload(j.dump());
  ASSERT_TRUE(d);
  // Opened after FromDownload, so the lines counted are those of the apply alone.
  gk::LogCapture log;
  UserData::ParseUserData(*d);
  EXPECT_EQ(DataController::ListDragonInfo[1]->star, 0);
  // The largest int is cut to 14, the highest level this hero may have in this state; negative
  // amounts rise to 0.
  EXPECT_EQ(DataController::ListHeroInfo[0]->level, 14);
  EXPECT_EQ(DataController::ListHeroInfo[3]->soul, 0);
  EXPECT_EQ(GameManager::totalCoin, 0);
  EXPECT_EQ(GameManager::saveDayMonthlyPackage,
            static_cast<float>(CalendarDays::DayNumber(statetest::FixedNow())));
  // Five members were spoilt, and at least one error line is expected for each. The lower bound
  // leaves room for further lines.
  EXPECT_GE(log.Count(gk::LogLevel::Error), 5);
}

// What the checks refuse: each row spoils one member of a good snapshot.
TEST_F(CloudSnapshot, ChecksRefuseSnapshotsTheGameCannotRunOn) {
  struct Case {
    const char* name;
    std::function<void(Json&)> spoil;
  };
  // The list rows show that a position is also an identity: swapping heroes 3 and 4 keeps all 62
  // records, yet is refused because the game finds them by index. erase(61) removes the last hero,
  // which leaves the others in their places and tests the count alone.
  const Case cases[] = {
      {"empty hero list", [](Json& j) { j["ListHeroInfo"] = Json::array(); }},
      {"hero list short", [](Json& j) { j["ListHeroInfo"].erase(61); }},
      {"heroes out of order", [](Json& j) { std::swap(j["ListHeroInfo"][3], j["ListHeroInfo"][4]); }},
      {"hero kind out of range", [](Json& j) { j["ListHeroInfo"][0]["typeClass"] = 9; }},
      {"null hero", [](Json& j) { j["ListHeroInfo"][2] = nullptr; }},
      {"mission ids not positions", [](Json& j) { j["ListDailyMission"][0]["idMission"] = 4; }},
      {"talents missing", [](Json& j) { j["ListTalentInfo"] = Json::array(); }},
      {"no battle pass", [](Json& j) { j["ListBattlePassInfo"] = Json::array(); }},
      {"dragon in battle out of range", [](Json& j) { j["idDragonBattle"] = 5; }},
      {"pub mission out of range", [](Json& j) { j["idMissionDaily"] = -1; }},
      {"stage out of range", [](Json& j) { j["key_stage"] = 500; }},
      {"arena hero out of range", [](Json& j) { j["idHeroesBattleArena3"][0] = 32; }},
      {"item colour out of range", [](Json& j) { j["ItemBags"][0]["colour"] = 6; }},
      {"stamp not a stamp", [](Json& j) { j["saveTimeRefresh"] = "yesterday"; }},
      {"wrong type", [](Json& j) { j["totalGem"] = "many"; }},
      {"list not an array", [](Json& j) { j["ListRewardInfo"] = 3; }},
  };
  cloudtest::SetPlayedProgress(1);
  const Json good = Json::parse(UserData::CreateUserInfo().ToJson());
  // The unspoilt snapshot has to pass first, otherwise the refusals below could have another
  // cause.
  ASSERT_TRUE(UserData::FromDownload(good.dump()));
  for (const auto& c : cases) {
    // A fresh copy for each row, so that one row's damage does not carry over to the next.
    Json j = good;
    c.spoil(j);
    std::string why;
    EXPECT_FALSE(UserData::FromDownload(j.dump(), &why)) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
  }
}

// Inside the lists, a member that cannot be read takes its default, as in the save; a member of the
// snapshot's own of the wrong kind, or a list that is not an array, refuses it (see above).
TEST_F(CloudSnapshot, ABadMemberOfAListedRecordTakesItsDefault) {
  cloudtest::SetPlayedProgress(1);
  Json j = Json::parse(UserData::CreateUserInfo().ToJson());
  // Read before the damage, to show that a bad soul costs the hero that one member and leaves its
  // level alone.
  const int level = j["ListHeroInfo"][5]["level"];
  // A number, but not a whole one; it takes the default 0 and is not cut to 1.
  j["ListHeroInfo"][5]["soul"] = 1.5;
  j["ItemBags"][0]["nameImage"] = 7;
  j["ListTalentInfo"][3]["isUnlock"] = "yes";
  gk::LogCapture log;
  std::string why;
  auto d = UserData::FromDownload(j.dump(), &why);
  ASSERT_TRUE(d) << why;
  EXPECT_EQ(d->ListHeroInfo[5]->soul, 0);
  EXPECT_EQ(d->ListHeroInfo[5]->level, level);
  EXPECT_EQ(d->ItemBags[0]->nameImage, "");
  EXPECT_EQ(d->ListTalentInfo[3]->isUnlock, 0);
  // One warning for each of the three bad members, so the good ones beside them are read without
  // noise.
  EXPECT_EQ(log.Count(gk::LogLevel::Warning), 3);
  EXPECT_TRUE(log.Contains(gk::LogLevel::Warning, "Cloud snapshot: ListHeroInfo record 5, member 'soul': "
                                                  "not an integer; it takes its default"));
  EXPECT_TRUE(log.Contains(gk::LogLevel::Warning, "Cloud snapshot: ItemBags record 0, member 'nameImage'"));
  // A string id is read as the default id, which the position check then refuses.
  j = Json::parse(UserData::CreateUserInfo().ToJson());
  j["ListHeroInfo"][5]["id"] = "five";
  EXPECT_FALSE(UserData::FromDownload(j.dump(), &why));
  EXPECT_NE(why.find("ListHeroInfo record 5 carries id 0"), std::string::npos) << why;
}

// Texts that are not a snapshot at all are refused with a reason, never a crash.
TEST_F(CloudSnapshot, TextsThatAreNoSnapshotAreRefused) {
  cloudtest::SetPlayedProgress(1);
  const std::string good = UserData::CreateUserInfo().ToJson();
  // The texts fail in different ways: wrong top-level kinds, a missing last brace, a trailing
  // character, 200000 nested arrays that would exhaust the stack of a recursive reader, an integer
  // of 30 digits that fits no 64-bit type, and a lone UTF-8 lead byte before the closing quote.
  const std::string bad[] = {
      "", "null", "[]", "\"text\"", good.substr(0, good.size() - 1), good + "x",
      R"({"totalGem":1,"ListHeroInfo":)" + std::string(200000, '[') + std::string(200000, ']') + "}",
      R"({"totalGem":123456789012345678901234567890})", "{\"nickName\":\"\xC3\"}",
  };
  for (const auto& text : bad) {
    std::string why;
    // Cut to 60 characters, because the nested row is over 400000 characters long.
    EXPECT_FALSE(UserData::FromDownload(text, &why)) << text.substr(0, 60);
    EXPECT_FALSE(why.empty());
  }
}

// Short arrays are brought up to the lengths the game indexes, not refused.
TEST_F(CloudSnapshot, ChecksPadShortArrays) {
  cloudtest::SetPlayedProgress(1);
  Json j = Json::parse(UserData::CreateUserInfo().ToJson());
  j["toolGame"] = Json::array({4, 4});
  j["idHeroesBattleArena1"] = Json::array({3});
  j["ListHeroInfo"][0]["levelSkill"] = Json::array({5});
  j["ListVipInfo"][0]["rewardInstantVIP"] = Json::array();
  j["ListRewardStar"][2]["bonusHard"] = Json::array({1});
  // Set after the snapshot was made, so the 6 in the result can come only from the held array.
  // FromDownload therefore depends on the game's state at the moment it is called.
  GameManager::toolGame = {1, 1, 1, 1, 1, 6};
  auto d = UserData::FromDownload(j.dump());
  ASSERT_TRUE(d);
  // The filler differs by member: toolGame {4, 4} takes held values from index 2 on, the arena
  // team is filled with -1 up to nine places, and skill levels and star bonuses are filled with 0
  // up to three.
  EXPECT_EQ(d->toolGame, (std::vector<int>{4, 4, 1, 1, 1, 6}));
  EXPECT_EQ(d->idHeroesBattleArena1, (std::vector<int>{3, -1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(d->ListHeroInfo[0]->levelSkill, (std::vector<int>{5, 0, 0}));
  EXPECT_EQ(d->ListVipInfo[0]->rewardInstantVIP.size(), 8u);
  EXPECT_EQ(d->ListRewardStar[2]->bonusHard, (std::vector<int>{1, 0, 0}));
}

// The guarded lists may arrive empty: the held ones then stay.
TEST_F(CloudSnapshot, ChecksAcceptEmptyGuardedLists) {
  cloudtest::SetPlayedProgress(1);
  Json j = Json::parse(UserData::CreateUserInfo().ToJson());
  // ItemBags passes as well, though it is not guarded: applying an empty one empties the held bag,
  // as ApplyKeepsGuardedListsAndIdentity shows.
  for (const char* k : {"ListVipInfo", "ListDragonInfo", "ListPubMissionEvent", "ListItemRefreshPVP", "ItemBags"})
    j[k] = Json::array();
  std::string why;
  EXPECT_TRUE(UserData::FromDownload(j.dump(), &why)) << why;
}

}  // namespace
