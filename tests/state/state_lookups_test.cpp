// DataController lookups: the first match from the start of the list, the live record, none on a miss.
#include <functional>
#include <memory>
#include <string>

#include "tests/state/state_test_support.h"

namespace {

using DC = DataController;
using statetest::StateTest;

// One mission lookup and the list it walks.
struct MissionLookup {
  // Pairs a lookup with the list it should walk, so one loop can test all of them. Both are
  // pointers, so the loop works on the live static lists.
  const char* name;
  RecordList<MissionMain>* list;
  std::shared_ptr<MissionMain> (*find)(int);
};

const MissionLookup kMissionLookups[] = {
    {"GetMissionDailyBattleById", &DC::ListDailyBattle, &DC::GetMissionDailyBattleById},
    {"GetMissionNewbieById", &DC::ListNewbieMission, &DC::GetMissionNewbieById},
    {"GetMissionSystemByID", &DC::ListMissionSystem, &DC::GetMissionSystemByID},
    {"GetMissionDailyById", &DC::ListDailyMission, &DC::GetMissionDailyById},
    {"GetMissionPubById", &DC::ListMissionDaily, &DC::GetMissionPubById},
    {"GetMissionPubFestivalByID", &DC::ListPubMissionFestival, &DC::GetMissionPubFestivalByID},
    {"GetMissionPubEventByID", &DC::ListPubMissionEvent, &DC::GetMissionPubEventByID},
    {"GetMissionSpendGemEventByID", &DC::ListSpendGemMissionEvent, &DC::GetMissionSpendGemEventByID},
    {"GetMissionCollectMaterialEventByID", &DC::ListCollectMaterialMissionEvent,
     &DC::GetMissionCollectMaterialEventByID},
    {"GetMissionArenaEventByID", &DC::ListArenaMissionEvent, &DC::GetMissionArenaEventByID},
    {"GetMissionSummonFestivalById", &DC::ListSummonMissionFestival, &DC::GetMissionSummonFestivalById},
    {"GetMissionShopFestivalById", &DC::ListShopMissionFestival, &DC::GetMissionShopFestivalById},
};

TEST_F(StateTest, EachMissionLookupWalksItsOwnList) {
  // The lists are filled one by one and stay filled, so a later lookup runs while the earlier
  // lists already hold records with the same ids.
  for (const auto& l : kMissionLookups) {
    EXPECT_EQ(l.find(0), nullptr) << l.name << " on an empty list";
    // Duplicate ids: the one nearer the start wins; the list's position does not matter, the id does.
    *l.list = {MissionMain::Create(2, 0, 10, 0), MissionMain::Create(1, 0, 20, 0), MissionMain::Create(1, 0, 30, 0)};
    // The ids are 2, 1, 1, so id 1 must give index 1, with progress 20, and neither index 0 nor
    // the second match with 30.
    auto found = l.find(1);
    ASSERT_NE(found, nullptr) << l.name;
    // Compares pointers, not contents. A copy, or an equal record from another list, would fail.
    EXPECT_EQ(found, (*l.list)[1]) << l.name << " returns the live record";
    EXPECT_EQ(l.find(3), nullptr) << l.name << " miss";
    // Writing through the result must reach the list: 20 + 5 = 25.
    found->progress += 5;
    EXPECT_EQ((*l.list)[1]->progress, 25) << l.name;
  }
  // Each lookup searched only its own list: every list still holds what was put in it.
  for (const auto& l : kMissionLookups) EXPECT_EQ(l.list->size(), 3u) << l.name;
}

TEST_F(StateTest, PubTaskAndDailyQuestsAreDifferentLists) {
  // Both lists hold a record with id 0 but different contents, so swapping the two lookups would
  // show at once.
  DC::ListMissionDaily = {MissionMain::Create(0, 4, 2, 0)};
  DC::ListDailyMission = {MissionMain::Create(0, 0, 7, 0), MissionMain::Create(1, 0, 8, 0)};
  EXPECT_EQ(DC::GetMissionPubById(0)->starMission, 4);
  EXPECT_EQ(DC::GetMissionDailyById(0)->progress, 7);
}

TEST_F(StateTest, KeyedLookupsMatchAllTheirKeys) {
  // Records 1 and 2 share the keys (1, 2, 2), so the first of them must win. Record 0 differs only
  // in the third key, which shows that this key is compared too.
  DC::ListHeroInfo = {HeroInfo::Create(0, 1, 2, 1, 0, 1, 0, 0, {1, 0, 0}),
                      HeroInfo::Create(1, 1, 2, 2, 0, 1, 0, 1, {1, 0, 0}),
                      HeroInfo::Create(2, 1, 2, 2, 0, 9, 0, 1, {1, 0, 0})};
  EXPECT_EQ(DC::GetInfoHeroByType(1, 2, 2), DC::ListHeroInfo[1]);
  EXPECT_EQ(DC::GetInfoHeroByType(1, 2, 0), nullptr);
  EXPECT_EQ(DC::GetInfoHeroByType(2, 2, 2), nullptr);

  // Only the fourth key differs, 1 against 2, so a lookup that ignored it would return the range
  // 300 instead of 350.
  DC::ListHeroStat = {HeroStat::Create(0, 0, 0, 0, 1, 10, 0, 0, 0, 300, 0, 0, 0, 0, 0, 0),
                      HeroStat::Create(1, 0, 0, 0, 2, 20, 0, 0, 0, 350, 0, 0, 0, 0, 0, 0)};
  EXPECT_EQ(DC::GetStatHeroByType(0, 0, 0, 2)->range, 350);
  EXPECT_EQ(DC::GetStatHeroByType(0, 0, 1, 2), nullptr);

  DC::ListHeroSkill = {HeroSkill::Create(0, 3, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10),
                       HeroSkill::Create(1, 3, 1, 2, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5)};
  EXPECT_EQ(DC::GetSkillHeroByType(3, 1, 2), DC::ListHeroSkill[1]);
  EXPECT_EQ(DC::GetSkillHeroByType(3, 1, 1), nullptr);

  // Both records have 1 as their first key; only the second key leads to index 1.
  DC::ListDragonStat = {DragonStat::Create(0, 1, 0, 5, 5, 5, 5, 5, 5), DragonStat::Create(1, 1, 1, 6, 6, 6, 6, 6, 6)};
  EXPECT_EQ(DC::GetStatDragonByType(1, 1), DC::ListDragonStat[1]);
  EXPECT_EQ(DC::GetStatDragonByType(0, 1), nullptr);

  // Id 4 sits at position 1, so the lookup has to search by id and cannot use the id as an index.
  DC::ListDragonInfo = {DragonInfo::Create(0, 0, 0, 0, 0, 0, 1), DragonInfo::Create(4, 4, 0, 0, 0, 0, 0)};
  EXPECT_EQ(DC::GetInfoDragonByType(4), DC::ListDragonInfo[1]);
  EXPECT_EQ(DC::GetInfoDragonByType(2), nullptr);

  DC::ListItemInfo = {ItemInfo::Create(0, 2, 17, 0, 1, "a", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                      ItemInfo::Create(1, 2, 17, 1, 5, "b", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)};
  EXPECT_EQ(DC::GetInfoItemByType(2, 17, 1)->nameImage, "b");
  EXPECT_EQ(DC::GetInfoItemByType(2, 16, 1), nullptr);

  // Id 27 appears twice and the earlier record must be returned; the later one holds only zeros.
  DC::ListStageInfo = {StageInfo::Create(26, 1, 10, 500, 0), StageInfo::Create(27, 3, 20, 650, 2),
                       StageInfo::Create(27, 0, 0, 0, 0)};
  EXPECT_EQ(DC::GetInfoStageByID(27), DC::ListStageInfo[1]);
  EXPECT_EQ(DC::GetInfoStageByID(84), nullptr);

  DC::ListRewardInfo = {RewardInfo::Create(0, 0, 0), RewardInfo::Create(24, 1, 1)};
  EXPECT_EQ(DC::GetInfoRewardByID(24), DC::ListRewardInfo[1]);
  // 1 is a valid position in this list but not an id in it, so the answer is null.
  EXPECT_EQ(DC::GetInfoRewardByID(1), nullptr);

  // The only record has id 3 at position 0, so asking for 0 must miss.
  DC::ListRewardStar = {RewardStar::Create(3, {0, 0, 0}, {0, 0, 0}, {0, 0, 0})};
  EXPECT_EQ(DC::GetRewardStarByID(3), DC::ListRewardStar[0]);
  EXPECT_EQ(DC::GetRewardStarByID(0), nullptr);
}

TEST_F(StateTest, TalentLookupsAndUnlockCheck) {
  // The last argument is the unlock flag. The node (1, 0) appears twice, first with 1 and then
  // with 0, so the result tells which of them was used.
  DC::ListTalentInfo = {TalentInfo::Create(0, 0, 0, 1), TalentInfo::Create(1, 0, 1, 0), TalentInfo::Create(9, 1, 0, 1),
                        TalentInfo::Create(10, 1, 0, 0)};
  EXPECT_EQ(DC::GetInfoTalentByType(1, 0), DC::ListTalentInfo[2]);
  EXPECT_EQ(DC::GetInfoTalentByType(2, 0), nullptr);
  EXPECT_EQ(DC::CheckUnlockTalentInfo(0, 0), 1);
  EXPECT_EQ(DC::CheckUnlockTalentInfo(0, 1), 0);
  EXPECT_EQ(DC::CheckUnlockTalentInfo(1, 0), 1);  // first of the two (1, 0) nodes

  // Has to exist before the failing call in order to record it. A missing node returns 0 just like
  // a locked one, so the logged "4/9" is what tells the two apart.
  gk::LogCapture log;
  EXPECT_EQ(DC::CheckUnlockTalentInfo(4, 9), 0);
  EXPECT_TRUE(log.Contains(gk::LogLevel::Error, "4/9"));
}

TEST_F(StateTest, SingleRecordGetters) {
  // The capture covers the three calls on empty lists, each of which returns null and logs one
  // error.
  gk::LogCapture log;
  EXPECT_EQ(DC::GetInfoBattlePass(), nullptr);
  EXPECT_EQ(DC::GetInfoFestival(), nullptr);
  EXPECT_EQ(DC::GetInfoVip(), nullptr);
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 3);

  // With two records in the list the getter returns the first and ignores the other.
  DC::ListBattlePassInfo = {BattlePassInfo::Create(1, 2, 3), BattlePassInfo::Create(9, 9, 9)};
  DC::ListFestivalInfo = {FestivalInfo::Create(1, 1, 0, 0)};
  DC::ListVipInfo = {VipInfo::Create(2, 600, 0, std::vector<int>(8, 0))};
  EXPECT_EQ(DC::GetInfoBattlePass(), DC::ListBattlePassInfo[0]);
  EXPECT_EQ(DC::GetInfoFestival(), DC::ListFestivalInfo[0]);
  // The change is made through the getter and read back through the list, so both must share one
  // record.
  DC::GetInfoVip()->rewardInstantVIP[1] = 1;
  EXPECT_EQ(DC::ListVipInfo[0]->rewardInstantVIP[1], 1);
}

TEST_F(StateTest, SlotsInBagCountUnwornItemsOnly) {
  EXPECT_EQ(DC::GetSlotInItem(), 0);
  // Sets only the two wearer fields, since the count does not depend on the others.
  auto item = [](int wearerClass, int wearerKind) {
    return ItemController::Create(0, 0, 0, 0, 0, wearerClass, wearerKind, 0, "", 0, 0, 0, 0);
  };
  // Wearer class 0 is a real class, so only -1 may count as unworn; a test for zero would go wrong
  // here.
  DC::ItemBags = {item(0, 1), item(3, 3)};
  EXPECT_EQ(DC::GetSlotInItem(), 0);
  DC::ItemBags.push_back(item(-1, -1));
  DC::ItemBags.push_back(item(-1, 2));  // only the class decides
  DC::ItemBags.push_back(item(2, -1));
  // Of the five items, (-1, -1) and (-1, 2) count. The item (2, -1) does not, although its kind is
  // -1.
  EXPECT_EQ(DC::GetSlotInItem(), 2);
}

TEST_F(StateTest, ALookedUpRecordOutlivesTheReplacementOfItsList) {
  DC::ListHeroInfo = {HeroInfo::Create(0, 0, 0, 0, 0, 1, 0, 1, {1, 0, 0})};
  // The returned pointer shares ownership of the record, so it keeps the record alive when the
  // list lets go of it on the next line.
  auto held = DC::GetInfoHeroByType(0, 0, 0);
  DC::ListHeroInfo = {};
  EXPECT_EQ(held->level, 1);  // still a valid record
}

}  // namespace
