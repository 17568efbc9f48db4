// The start-up values of the global state and the constant rule tables.
#include <algorithm>
#include <string>
#include <vector>

#include "state/settings/SystemSetting.h"
#include "tests/state/state_test_support.h"

namespace {

using GM = GameManager;
using statetest::StateTest;

// Holds the address of a static and not its value, so the one table can be checked again after the
// fields have been changed and reset.
struct IntDefault {
  const char* name;
  const int* field;
  int value;
};

// The name is used twice, as text for the failure message and as the member whose address is
// taken. D(totalCoin, 1000) becomes IntDefault{"totalCoin", &GM::totalCoin, 1000}, so a misspelt
// field does not compile.
#define D(name, value) IntDefault{#name, &GM::name, value}

// Building this table at start-up only takes addresses and never reads the fields, so it does not
// depend on whether the statics of GameManager have been initialised yet.
const IntDefault kIntDefaults[] = {
    D(key_sound, 1), D(key_music, 1), D(key_language, -1), D(key_rate, 0), D(avatar, 0), D(key_fixError, 0),
    D(totalCoin, 1000), D(totalGem, 100), D(totalKeySummon, 9), D(totalMedal, 0), D(totalBookSkills, 0),
    D(totalSoulStone, 0), D(totalTicketLuckyWheel, 0), D(totalPointTalent, 0), D(totalTicketRaid, 0),
    D(totalEnergy, 60), D(totalStoneCraft, 0), D(totalCoinPVP, 0),
    D(key_stage, 0), D(key_endless, 0), D(tutorial, 0), D(countListItem, 0), D(turnEndless, 2),
    D(idMissionDaily, 0), D(checkItemRefresh, 0), D(collectFanpage, 0), D(collectGroup, 0),
    D(countDailyReward, 0), D(dayCollectDailyReward, -1), D(isFirstPurchase, 0), D(starterPack, 0),
    D(beginnerPack, 0), D(weaponPack, 0), D(limitBuyEnergy, 1), D(idSessionEndless, 1), D(idDragonBattle, 0),
    D(turnWatchLuckyWheel, 2),
    D(saveDay, 0), D(saveDayFestival, 1), D(saveTimeMonthlyPackage, 0),
    D(isLogin, 0),
    D(indexLoading, 0), D(stage, 0), D(key_modeStage, 0), D(indexStage, -1), D(countAds, 0), D(countMain, 0),
    D(nextArena, 0), D(isBlock, 0), D(totalSlotBag, 50), D(checkStartGame, 0),
    D(totalCoinStage, 1000), D(treasure, 0), D(openRadius, 0), D(tutorialNoSave, 0),
    D(roundArena, 0), D(pointTeam0, 0), D(pointTeam1, 0),
};
#undef D

// The expected value is a whole vector, so the comparison covers the length as well as every
// element.
struct ArrayDefault {
  const char* name;
  const std::vector<int>* field;
  std::vector<int> value;
};

// The parentheses matter: Fill(3, -1) gives three elements of -1, while braces would build the
// two-element list {3, -1}.
std::vector<int> Fill(int n, int v) { return std::vector<int>(n, v); }

// The preprocessor splits arguments at commas that are not inside parentheses. Braces do not
// protect them, so a literal list has to be wrapped, as in (std::vector<int>{2, 0, 0, 0, 0});
// Fill(132, 0) is protected by its own call parentheses.
#define A(name, value) ArrayDefault{#name, &GM::name, value}
const ArrayDefault kArrayDefaults[] = {
    A(key_star, Fill(132, 0)), A(key_starHard, Fill(132, 0)), A(key_OpenHard, Fill(132, 2)),
    A(newFeature, Fill(10, 0)), A(promotionFeature, Fill(6, 0)), A(tipGame, Fill(15, 0)),
    A(giftCollect, Fill(7, 0)), A(key_firstPurchaseGem, Fill(7, 0)), A(toolGame, Fill(6, 1)),
    A(materialClass, (std::vector<int>{2, 0, 0, 0, 0})), A(materialLevelUp, (std::vector<int>{1, 0, 0, 0, 0, 0, 0})),
    A(materialItemUpgrade, Fill(3, 0)), A(pieceEquipment, Fill(24, 0)), A(bonusDailyMission, Fill(4, 0)),
    A(bonusDailyRewards, Fill(20, 0)), A(bonusValueGift, Fill(7, 0)), A(key_packageHeroes, Fill(11, 0)),
    A(key_freeSummon, Fill(3, 0)), A(bonusGiftcode, Fill(5, 0)),
    A(idHeroesBattleArena1, Fill(9, -1)), A(idHeroesBattleArena2, Fill(9, -1)), A(idHeroesBattleArena3, Fill(9, -1)),
    A(promoPackage, Fill(5, 0)), A(maxFreeSummon, Fill(3, 1)), A(levelUpgradeAnvil, Fill(4, 1)),
    A(coinMinTipLevel, Fill(5, 0)), A(loseWinArena, Fill(3, -1)),
};
#undef A

// The documented defaults, written out by hand: a slip in the field list shows here.
void ExpectDocumentedDefaults() {
  // The address is read now, so this sees the current value of the field; the streamed name tells
  // which row failed, since all rows share this one line.
  for (const auto& d : kIntDefaults) EXPECT_EQ(*d.field, d.value) << d.name;
  for (const auto& d : kArrayDefaults) EXPECT_EQ(*d.field, d.value) << d.name;
  EXPECT_EQ(GM::saveCashSpend, 0.0f);
  EXPECT_EQ(GM::saveDayMonthlyPackage, 0.0f);
  EXPECT_EQ(GM::saveDayValueGift, 0.0f);
  // Exact comparison works here because equal float literals round to the same value; no
  // arithmetic has touched the field.
  EXPECT_EQ(GM::aspectRatio, 1.77f);
  EXPECT_EQ(GM::speed, 0.5f);
  // The loop runs over addresses, because a braced list of the strings themselves would copy each
  // one.
  for (const std::string* s : {&GM::saveTimeRefresh, &GM::saveTimeCooldownEnergy, &GM::saveTimeBattlePass,
                               &GM::saveTimeEndless, &GM::saveTimeStarterPack, &GM::saveTimeWeaponPack,
                               &GM::saveTimeSaveLoad, &GM::saveTimeEventMonthly, &GM::userId, &GM::userName,
                               &GM::nickName})
    EXPECT_EQ(*s, "");
  EXPECT_TRUE(GM::isAvailableAnalytics);
  for (const bool* b : {&GM::isMSGamePlay, &GM::isStop, &GM::isStartGame, &GM::isFreeUpgrade, &GM::isSpawnTree,
                        &GM::isOnlyBear, &GM::isOnlyWarrior, &GM::isLendGold, &GM::isSpawnGold})
    EXPECT_FALSE(*b);
  EXPECT_TRUE(GM::AllEnemies.empty());
  EXPECT_TRUE(GM::ArenaHeroes.empty());
  EXPECT_TRUE(GM::ArenaEnemies.empty());
  EXPECT_FALSE(GM::Noti);
}

// Every field at the default its line of the field list states.
void ExpectDefaults() {
// Expands to one block per field, so that the local name expected can be reused for each. Only ==
// is asked of the field types, which is why EXPECT_TRUE is used with the name streamed: a failure
// names the field but does not print its values. The saveRow argument is accepted and ignored,
// because the list passes four arguments for every field.
#define GK_EXPECT_DEFAULT(type, name, init, saveRow) \
  {                                                \
    const type expected = init;                    \
    EXPECT_TRUE(GM::name == expected) << #name;    \
  }
  // The expected values come from the list itself, so a field added there is covered without a
  // change here. A wrong initial value in the list would agree with itself, which is why the tests
  // also call ExpectDocumentedDefaults.
  GK_GAMEMANAGER_FIELDS(GK_EXPECT_DEFAULT)
#undef GK_EXPECT_DEFAULT
}

// A value away from any default of its type.
void Poison(int& v) { v = v * 7 + 12345; }
// Changes every value except -0.625, which maps to itself. The float defaults are far from that: 0
// becomes 1.25 and 0.5 becomes 2.75.
void Poison(float& v) { v = v * 3 + 1.25f; }
// A bool has only one other value, so flipping is the one change that is certain to leave the
// default.
void Poison(bool& v) { v = !v; }
// Appending makes the text longer, so the result differs whatever the string held, the empty
// string included.
void Poison(std::string& v) { v += "poison"; }
// Changes the elements and the length. Three ones become {12352, 12352, 12352, -77}, and the
// appended element makes even an empty vector differ. A reset that restored only the values or
// only the size would therefore be noticed.
void Poison(std::vector<int>& v) {
  for (int& x : v) Poison(x);
  v.push_back(-77);
}
// Gives all the reference overloads one shared object, so poisoning many fields does not fill the
// scene. The static reference outlives a single test, so it is tested on each call and a new
// object is created whenever it is empty.
gk::GameObject* PoisonObject() {
  static gk::Ref<gk::GameObject> object;
  if (!object) object = gk::GameObject::Create("Poison");
  return object.Get();
}
void Poison(gk::Ref<gk::GameObject>& v) { v = PoisonObject(); }
// The default is an empty list, so one added entry is enough to leave it.
void Poison(std::vector<gk::Ref<gk::GameObject>>& v) { v.emplace_back(PoisonObject()); }
// The added reference is empty and no HeroesArena has to be built: the list differs from its
// default by its size alone, 1 against 0.
void Poison(std::vector<gk::Ref<HeroesArena>>& v) { v.emplace_back(); }

// SetUp has just called ResetGameState, so the values read here are the ones a reset leaves
// behind.
TEST_F(StateTest, StartUpValuesAreTheDefaults) {
  ExpectDefaults();
  ExpectDocumentedDefaults();
}

// Every field of the list poisoned, then one reset: each is back at its default.
TEST_F(StateTest, AResetAfterEveryFieldIsPoisonedFindsEveryDefaultAgain) {
  // Counted while the list expands, so a field added to or dropped from the list changes the total
  // and fails the comparison below.
  int fields = 0;
// Expands to two plain statements per field. Overload resolution picks the Poison that fits the
// type of the field, so a field of a type without an overload or usable conversion stops the
// build.
#define GK_POISON(type, name, init, saveRow) \
  Poison(GM::name);                          \
  ++fields;
  GK_GAMEMANAGER_FIELDS(GK_POISON)
#undef GK_POISON
  EXPECT_EQ(fields, 116);  // every mutable static
  // These two lines guard the test itself, because a Poison that did nothing would let the reset
  // checks pass. The coin total is now 1000 * 7 + 12345 = 19345, and the flag has flipped from
  // true to false.
  EXPECT_NE(GM::totalCoin, 1000);  // the poison took
  EXPECT_FALSE(GM::isAvailableAnalytics);
  ResetGameState();
  ExpectDefaults();
  ExpectDocumentedDefaults();
}

// The saved fields of the list are exactly the keys the save writes before its record lists.
TEST(FieldList, SavedFieldsAreTheFieldKeysOfTheSaveInOrder) {
  // The row number comes first in the pair, so sorting orders by row, and two fields given the
  // same row end up next to each other.
  std::vector<std::pair<int, std::string>> rows;
// A row of 0 or less marks a field that is not saved, and it is left out here.
#define GK_ROW(type, name, init, saveRow) \
  if (saveRow > 0) rows.emplace_back(saveRow, #name);
  GK_GAMEMANAGER_FIELDS(GK_ROW)
#undef GK_ROW
  std::ranges::sort(rows);
  // An assertion and not an expectation, so that the loop below does not run on a list of the
  // wrong length.
  ASSERT_EQ(rows.size(), 78u);
  const auto& keys = SaveGameController::SaveKeys();
  // After sorting, index i must hold row i + 1. With rows 1, 2, 2, 4 the third entry holds 2 where
  // 3 is expected, so a repeated or skipped number is found at the place where it happens. Only
  // the leading keys are compared, since the save goes on with its record lists.
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].first, static_cast<int>(i) + 1) << rows[i].second;  // rows 1..78, none twice
    EXPECT_EQ(keys[i], rows[i].second);
  }
}

TEST_F(StateTest, ResetBringsBackEveryDefaultAndEmptiesEveryList) {
  // Fills the saved progress first; the lines after it add changes by hand, so that the reset has
  // fields, lists and object references to clear at once.
  statetest::SetDistinctProgress(3, 10);
  GM::aspectRatio = 2.1f;
  GM::isStop = true;
  GM::openRadius = 3;
  GM::promoPackage[2] = 1;
  // Grows the list from 132 to 200 entries and sets only the 68 new ones to 3. The reset has to
  // bring back the length, not just write zeros over the first 132.
  GM::key_star.resize(200, 3);
  // The same object is held by a list and by a single reference, so the reset has to let go of
  // both.
  auto* go = gk::GameObject::Create("Enemy");
  GM::AllEnemies.emplace_back(go);
  GM::Noti = go;
  DataController::ListStageInfo.push_back(StageInfo::Create(0, 1, 10, 500, 0));
  DataController::DataCompetitor = std::make_shared<GetDataEnemiesArenaServer>();

  ResetGameState();

  ExpectDefaults();
  ExpectDocumentedDefaults();
  EXPECT_TRUE(DataController::ListStageInfo.empty());
  EXPECT_TRUE(DataController::ListHeroInfo.empty());
  EXPECT_TRUE(DataController::ItemBags.empty());
  EXPECT_TRUE(DataController::ListVipInfo.empty());
  EXPECT_EQ(DataController::DataCompetitor, nullptr);
}

// [SECTION] Constant tables

struct TableCase {
  // One row describes a table by address, expected length and a few chosen entries, so long tables
  // need not be repeated in full.
  const char* name;
  const std::vector<int>* table;
  size_t length;
  std::vector<std::pair<size_t, int>> samples;  // (index, value)
};

TEST(ConstantTables, IntTablesHaveTheirLengthsAndValues) {
  const TableCase cases[] = {
      {"maxPointVIP", &GM::maxPointVIP, 8, {{0, 100}, {3, 2000}, {7, 20000}}},
      {"priceCoinUpgrade", &GM::priceCoinUpgrade, 15, {{0, 0}, {1, 500}, {5, 5000}, {6, 7500}, {14, 45000}}},
      {"numberMaterialClass", &GM::numberMaterialClass, 17, {{1, 1}, {9, 44}, {16, 98}}},
      {"idMaterialFollowLevel", &GM::idMaterialFollowLevel, 15, {{3, 0}, {4, 1}, {11, 4}, {12, 5}, {14, 5}}},
      {"numberMaterialLevelUp", &GM::numberMaterialLevelUp, 7, {{0, 1}, {1, 3}, {5, 7}, {6, 10}}},
      {"idBonusMaterial", &GM::idBonusMaterial, 84, {{0, 0}, {2, 4}, {3, 1}, {11, 4}, {14, 4}, {81, 3}, {83, 4}}},
      {"idBonusPieceEquipment", &GM::idBonusPieceEquipment, 96, {{0, 0}, {23, 23}, {24, 0}, {95, 23}}},
      {"typePieceEquipment", &GM::typePieceEquipment, 24, {{8, 0}, {9, 1}, {14, 1}, {15, 2}, {23, 2}}},
      {"classInTypePieceEquipment", &GM::classInTypePieceEquipment, 24, {{0, 9}, {8, 22}, {9, 3}, {23, 21}}},
      {"maxPieceEquipment", &GM::maxPieceEquipment, 24, {{0, 35}, {9, 20}, {13, 45}, {23, 32}}},
      {"pricePVPEquipment", &GM::pricePVPEquipment, 24, {{0, 900}, {13, 1125}, {14, 1024}, {23, 800}}},
      {"typeGodItem", &GM::typeGodItem, 10, {{4, 0}, {5, 1}, {6, 1}, {7, 2}, {9, 2}}},
      {"classInTypeGodItem", &GM::classInTypeGodItem, 10, {{0, 11}, {4, 21}, {5, 5}, {9, 14}}},
      {"maxProgressNewbieQuest", &GM::maxProgressNewbieQuest, 6, {{0, 1000}, {2, 600}, {5, 5}}},
      {"maxprogressPub", &GM::maxprogressPub, 10, {{4, 30}, {5, 1}, {6, 100}, {9, 1}}},
      {"maxProgressDailyBattle", &GM::maxProgressDailyBattle, 15, {{0, 1}, {9, 5000}, {14, 15}}},
      {"maxProgressPubFestivalQuest", &GM::maxProgressPubFestivalQuest, 7, {{0, 5}, {6, 35}}},
      {"maxProgressSummonFestivalQuest", &GM::maxProgressSummonFestivalQuest, 7, {{1, 7}, {6, 20}}},
      {"maxProgressShopFestivalQuest", &GM::maxProgressShopFestivalQuest, 7, {{0, 4}, {6, 28}}},
      {"maxProgressPubEvent", &GM::maxProgressPubEvent, 4, {{0, 40}, {3, 200}}},
      {"maxProgressSpendingGems", &GM::maxProgressSpendingGems, 4, {{0, 3000}, {2, 17000}, {3, 30000}}},
      {"maxProgressCollectMaterial", &GM::maxProgressCollectMaterial, 4, {{0, 50}, {3, 200}}},
      {"maxProgressArenaEvent", &GM::maxProgressArenaEvent, 4, {{0, 25}, {3, 125}}},
      {"expLevelBattlePass", &GM::expLevelBattlePass, 25, {{0, 100}, {9, 1000}, {10, 1200}, {19, 3000}, {20, 3500}, {23, 5600}, {24, 15000}}},
      {"normalRewardBattlePass", &GM::normalRewardBattlePass, 25, {{2, 1}, {3, 0}, {20, 0}, {23, 0}, {24, 1}}},
      {"stageUnlock", &GM::stageUnlock, 97, {}},
  };
  // The length is asserted first because the samples index the table without a bounds check; a
  // wrong length ends the whole test there, before later rows are looked at. A row with no
  // samples, such as stageUnlock, has only its length checked.
  for (const auto& c : cases) {
    ASSERT_EQ(c.table->size(), c.length) << c.name;
    for (auto [i, v] : c.samples) EXPECT_EQ((*c.table)[i], v) << c.name << "[" << i << "]";
  }
  // The free-track flags, whole.
  EXPECT_EQ(GM::normalRewardBattlePass,
            (std::vector<int>{1, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 1}));
}

// The first 25 ids form five groups of five, and the last seven share group 5. Id 13 gives type 2
// and place 3; id 27 gives type 5 and place 27 - 25 = 2.
TEST(ConstantTables, ArenaHeroIdsMapToSoldiersThenNamedHeroes) {
  ASSERT_EQ(GM::typeArenaFollowId.size(), 32u);
  ASSERT_EQ(GM::typeInClassArenaFollowId.size(), 32u);
  for (int id = 0; id < 32; ++id) {
    EXPECT_EQ(GM::typeArenaFollowId[id], id < 25 ? id / 5 : 5) << id;
    EXPECT_EQ(GM::typeInClassArenaFollowId[id], id < 25 ? id % 5 : id - 25) << id;
  }
}

TEST(ConstantTables, VipRowsByLevel) {
  // The outer sizes are asserted because the loop and the samples below index rows 0 to 7
  // directly.
  ASSERT_EQ(GM::dataPrivilegesVIP.size(), 8u);
  ASSERT_EQ(GM::dataInstantRewardVIP.size(), 8u);
  ASSERT_EQ(GM::dataDailyRewardVIP.size(), 8u);
  for (int r = 0; r < 8; ++r) {
    EXPECT_EQ(GM::dataPrivilegesVIP[r].size(), 8u);
    EXPECT_EQ(GM::dataInstantRewardVIP[r].size(), 4u);
    EXPECT_EQ(GM::dataDailyRewardVIP[r].size(), 4u);
  }
  EXPECT_EQ(GM::dataPrivilegesVIP[0], (std::vector<int>{5, 5, 10, 0, 0, 0, 0, 0}));
  EXPECT_EQ(GM::dataPrivilegesVIP[3], (std::vector<int>{25, 30, 60, 1, 1, 1, 1, 0}));
  EXPECT_EQ(GM::dataPrivilegesVIP[7], (std::vector<int>{80, 130, 200, 2, 2, 2, 2, 1}));
  EXPECT_EQ(GM::dataInstantRewardVIP[0], (std::vector<int>{2, 4, 1, 20}));
  EXPECT_EQ(GM::dataInstantRewardVIP[6], (std::vector<int>{15, 18, 8, 50}));
  EXPECT_EQ(GM::dataInstantRewardVIP[7], (std::vector<int>{20, 20, 10, 1}));
  EXPECT_EQ(GM::dataDailyRewardVIP[1], (std::vector<int>{15, 50, 1, 3}));
  EXPECT_EQ(GM::dataDailyRewardVIP[7], (std::vector<int>{50, 200, 3, 15}));
}

TEST(ConstantTables, UpgradeAndCraftPrices) {
  ASSERT_EQ(GM::DataCostUpgrade.size(), 2u);
  // The rows differ in length (4, 5, 5, 5, 4), while those of the second table all have five
  // entries. Comparing the nested vectors whole checks each row's length too.
  const std::vector<std::vector<int>> first = {{100, 120, 150, 90}, {100, 90, 120, 80, 130}, {120, 100, 30, 100, 150},
                                               {80, 90, 100, 200, 100}, {80, 130, 200, 120}};
  const std::vector<std::vector<int>> second = {{210, 200, 300, 155, 100}, {260, 150, 180, 200, 220},
                                                {240, 220, 330, 200, 230}, {150, 190, 120, 150, 180},
                                                {60, 210, 200, 220, 120}};
  EXPECT_EQ(GM::DataCostUpgrade[0], first);
  EXPECT_EQ(GM::DataCostUpgrade[1], second);

  // The three rows have lengths 11, 7 and 6, so code that walks them has to use the size of the
  // row and not a common width.
  ASSERT_EQ(GM::DataCostUpgradeSkill.size(), 3u);
  EXPECT_EQ(GM::DataCostUpgradeSkill[0].size(), 11u);
  EXPECT_EQ(GM::DataCostUpgradeSkill[0][10], 6000);
  EXPECT_EQ(GM::DataCostUpgradeSkill[1], (std::vector<int>{1000, 2000, 3000, 4000, 5000, 6000, 7000}));
  EXPECT_EQ(GM::DataCostUpgradeSkill[2], (std::vector<int>{2000, 4500, 7000, 9500, 12000, 12000}));

  ASSERT_EQ(GM::DataCostUpgradeHero.size(), 7u);
  EXPECT_EQ(GM::DataCostUpgradeHero[0], (std::vector<int>{350, 400}));
  // Row 0 ends in 400 and is checked alone; rows 1 to 6 are equal, and the streamed index tells
  // which one failed.
  for (int k = 1; k < 7; ++k) EXPECT_EQ(GM::DataCostUpgradeHero[k], (std::vector<int>{350, 350})) << k;

  ASSERT_EQ(GM::DataCraftGodItem.size(), 10u);
  EXPECT_EQ(GM::DataCraftGodItem[0], (std::vector<int>{0, 3, 1, 24}));
  EXPECT_EQ(GM::DataCraftGodItem[3], (std::vector<int>{5, 23, 17, 24}));
  EXPECT_EQ(GM::DataCraftGodItem[9], (std::vector<int>{22, 16, 17, 24}));
  // The last entry is the same in all ten recipes, so the rows not written out above are checked
  // for it as well.
  for (const auto& recipe : GM::DataCraftGodItem) EXPECT_EQ(recipe[3], 24);

  EXPECT_EQ(GM::DataPriceAwakeEgg, (std::vector<std::vector<int>>{
                                       {2, 3, 5, 8000}, {3, 5, 8, 15000}, {4, 8, 10, 25000}, {5, 10, 15, 50000}}));
}

TEST(ConstantTables, FloatAndTextTables) {
  ASSERT_EQ(GM::percentRandomPiece.size(), 14u);
  EXPECT_EQ(GM::percentRandomPiece[0], 4.0f);
  EXPECT_EQ(GM::percentRandomPiece[1], 4.6f);
  EXPECT_EQ(GM::percentRandomPiece[8], 10.5f);
  // Integer division gives 83 / 6 = 13, the last of the 14 entries, so indexes 78 to 83 share it.
  EXPECT_EQ(GM::percentRandomPiece[83 / 6], 22.5f);  // the last stage
  EXPECT_EQ(GM::maxSoulSoldier, (std::vector<float>{8, 15, 25, 35, 50, 60, 70, 80, 90, 100}));
  EXPECT_EQ(GM::maxSoulHero, (std::vector<float>{10, 20, 30, 45, 60, 75, 90, 105, 120, 135}));

  ASSERT_EQ(GM::NameGodItemFollowId.size(), 25u);
  EXPECT_EQ(GM::NameGodItemFollowId[0], "itemPic6");
  EXPECT_EQ(GM::NameGodItemFollowId[2], "itemPic508");
  EXPECT_EQ(GM::NameGodItemFollowId[18], "itemPic8004");
  EXPECT_EQ(GM::NameGodItemFollowId[23], "itemPic19005");
  EXPECT_EQ(GM::NameGodItemFollowId[24], "itemPic20000");
  // The two gift codes are a setting shipped in the assets, with their original values.
  GiftCodes::Unload();
  EXPECT_EQ(GiftCodes::Codes(), (std::vector<std::string>{"KZBR5TWE", "QWMRZTPL"}));
  // The accented letters are spelt as UTF-8 bytes, three for each, which keeps the source plain
  // ASCII. A hex escape runs on for as long as hex digits follow; the letters n and t are none, so
  // they end it correctly.
  EXPECT_EQ(GM::nameLanguage, (std::vector<std::string>{"English", "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t"}));

  for (const auto* t : {&GM::HpEnemies, &GM::iHpEnemies, &GM::AttackEnemies, &GM::ArmorEnemies})
    EXPECT_EQ(t->size(), 97u);
  // Must have as many entries as the four enemy tables above.
  EXPECT_EQ(GM::nameMonster.size(), 97u);
}

}  // namespace
