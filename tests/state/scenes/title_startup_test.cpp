/*
 * Checks what the title screen prepares on a start: default records, top-ups of talents and system
 * missions, the first scene request and the language choice. The steps work on static lists in
 * DataController and on GameManager fields, so a test arranges those, calls a TitleStartup step
 * and reads them back. For the lists the rule is that present records stay and missing ones are
 * added without repeats. The mission table is static too, and the fixture restores it after tests
 * that replace it.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Engine.h"
#include "platform/i18n/Localization.h"
#include "state/tables/CSVReader.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/GameStateReset.h"
#include "state/scenes/TitleStartup.h"

using namespace gk;

namespace {

class TitleStartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    SceneManager::ClearRegistrations();
    ResetGameState();
    // Two tests below fill this static table with a few rows of their own; TearDown needs the copy
    // to put the table back as it was.
    savedMissions_ = CSVReader::dataMission;
  }
  void TearDown() override {
    CSVReader::dataMission = savedMissions_;
    Engine::Reset();
    SceneManager::ClearRegistrations();
    ResetGameState();
  }
  std::vector<DataMission> savedMissions_;
};

TEST_F(TitleStartupTest, FirstStartCreatesEveryDefaultList) {
  TitleStartup::CreateDefaultRecords();
  using DC = DataController;
  struct Case {
    const char* name;
    size_t size;
    size_t actual;
  };
  const Case cases[] = {
      {"heroes", 62, DC::ListHeroInfo.size()},
      {"dragons", 5, DC::ListDragonInfo.size()},
      {"talents", 47, DC::ListTalentInfo.size()},
      {"newbie", 6, DC::ListNewbieMission.size()},
      {"daily", 10, DC::ListDailyMission.size()},
      {"pub festival", 7, DC::ListPubMissionFestival.size()},
      {"summon festival", 7, DC::ListSummonMissionFestival.size()},
      {"shop festival", 7, DC::ListShopMissionFestival.size()},
      {"daily battle", 15, DC::ListDailyBattle.size()},
      {"pub event", 4, DC::ListPubMissionEvent.size()},
      {"spend gem", 4, DC::ListSpendGemMissionEvent.size()},
      {"collect material", 4, DC::ListCollectMaterialMissionEvent.size()},
      {"arena", 4, DC::ListArenaMissionEvent.size()},
      {"pub task", 1, DC::ListMissionDaily.size()},
      {"star chests", 11, DC::ListRewardStar.size()},
      {"pass rewards", 25, DC::ListRewardInfo.size()},
      {"battle pass", 1, DC::ListBattlePassInfo.size()},
      {"vip", 1, DC::ListVipInfo.size()},
      {"festival", 1, DC::ListFestivalInfo.size()},
      {"shop slots stay empty", 0, DC::ListItemRefresh.size()},
      {"bag stays empty", 0, DC::ItemBags.size()},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.size) << c.name;

  std::vector<int> unlocked;
  for (const auto& h : DC::ListHeroInfo) {
    // h is a reference into the vector, so the address difference is the record's position. Each
    // id must equal it, as lookups such as ListHeroInfo[9] below rely on.
    EXPECT_EQ(h->id, &h - &DC::ListHeroInfo[0]);
    if (h->isUnlock == 1) unlocked.push_back(h->id);
  }
  EXPECT_EQ(unlocked, (std::vector<int>{0, 1, 2, 9, 11, 12, 13, 22, 23, 24, 55}));
  const auto& h9 = DC::ListHeroInfo[9];
  EXPECT_EQ(std::vector<int>({h9->typeClass, h9->typeInClass, h9->tier}), (std::vector<int>{0, 4, 1}));
  const auto& h61 = DC::ListHeroInfo[61];
  EXPECT_EQ(std::vector<int>({h61->typeClass, h61->typeInClass, h61->tier}), (std::vector<int>{5, 6, 2}));
  EXPECT_EQ(DC::ListDragonInfo[0]->isUnlock, 1);
  EXPECT_EQ(DC::ListDragonInfo[4]->isUnlock, 0);
  EXPECT_EQ(DC::ListVipInfo[0]->rewardInstantVIP.size(), 8u);

  // Each hero has its own skill array.
  DC::ListHeroInfo[0]->levelSkill[1] = 5;
  // A skill array shared between heroes would show 1, 5, 0 here after the write to hero 0.
  EXPECT_EQ(DC::ListHeroInfo[1]->levelSkill, (std::vector<int>{1, 0, 0}));
}

TEST_F(TitleStartupTest, ListsThatWereLoadedAreLeftAlone) {
  // One record is enough to count as loaded: the ten daily defaults are not added and the progress
  // of 9 survives.
  DataController::ListDailyMission.push_back(MissionMain::Create(0, 1, 9, 0));
  TitleStartup::CreateDefaultRecords();
  ASSERT_EQ(DataController::ListDailyMission.size(), 1u);
  EXPECT_EQ(DataController::ListDailyMission[0]->progress, 9);
}

TEST_F(TitleStartupTest, TalentRuleAppendsExactlyTheMissingNodes) {
  struct Case {
    int saved;  // the first n default talents are already there
    size_t after;
  };
  const Case cases[] = {{0, 47}, {28, 47}, {47, 47}, {9, 47}, {40, 47}};
  for (const auto& c : cases) {
    DataController::ListTalentInfo.clear();
    TitleStartup::ApplyTalentRule();  // the full default list, to copy from
    // A copy, because assign below rewrites the list and may not read from the vector it changes.
    auto full = DataController::ListTalentInfo;
    DataController::ListTalentInfo.assign(full.begin(), full.begin() + c.saved);
    TitleStartup::ApplyTalentRule();
    EXPECT_EQ(DataController::ListTalentInfo.size(), c.after) << c.saved;
    std::set<std::pair<int, int>> nodes;
    for (const auto& t : DataController::ListTalentInfo) nodes.insert({t->typeTalent, t->idTalent});
    // Size alone would miss a repeated node. With 28 saved, 19 are added, and 47 distinct pairs
    // show that none of them doubles a saved one.
    EXPECT_EQ(nodes.size(), 47u) << c.saved;
  }
  const auto& t37 = DataController::ListTalentInfo[37];
  EXPECT_EQ(std::vector<int>({t37->id, t37->typeTalent, t37->idTalent}), (std::vector<int>{37, 4, 0}));
}

TEST_F(TitleStartupTest, SystemMissionsAppendOnePerNewId) {
  CSVReader::dataMission.clear();
  // Four ids with three rows each make 12 rows, yet the list must hold one record per id: 0 and 1
  // are present, so just 2 and 3 are added.
  for (int id = 0; id < 4; ++id)
    for (int star = 0; star < 3; ++star) CSVReader::dataMission.push_back(DataMission(id, star, 1, 10, 10 * (star + 1)));
  DataController::ListMissionSystem = {MissionMain::Create(0, 2, 77, 0), MissionMain::Create(1, 0, 5, 0)};
  TitleStartup::AppendSystemMissions();
  ASSERT_EQ(DataController::ListMissionSystem.size(), 4u);
  EXPECT_EQ(DataController::ListMissionSystem[0]->progress, 77);
  EXPECT_EQ(DataController::ListMissionSystem[3]->idMission, 3);
}

TEST_F(TitleStartupTest, SystemMissionsWithAnIdSkippedAppendEachIdOnceOverManyStarts) {
  CSVReader::dataMission.clear();
  // Id 2 has no rows. After 0 and 1 the list holds two records, so its size can't serve as the
  // next id to look for.
  for (int id : {0, 1, 3, 4})
    for (int star = 0; star < 2; ++star) CSVReader::dataMission.push_back(DataMission(id, star, 0, 10, 10 * (star + 1)));
  DataController::ListMissionSystem.clear();
  // Three runs in a row act as three starts; from the second on, nothing may be added.
  for (int start = 0; start < 3; ++start) TitleStartup::AppendSystemMissions();
  std::vector<int> ids;
  for (const auto& m : DataController::ListMissionSystem) ids.push_back(m->idMission);
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 3, 4}));
}

TEST_F(TitleStartupTest, RoutingGoesToTheTutorialOnceThenToTheHub) {
  std::vector<std::string> requested;
  SceneManager::RegisterScene("Loading", [](Scene&) {});
  // Records requests, not arrivals: both routes ask for "Loading", and the real target travels in
  // indexLoading, 2 the first time and 0 the second.
  SceneManager::AddLoadRequestedListener([&](const std::string& n) { requested.push_back(n); });
  GameManager::tutorial = 0;
  TitleStartup::StartRouting(true);
  EXPECT_EQ(GameManager::indexLoading, 2);
  EXPECT_EQ(GameManager::tutorialNoSave, 4);
  GameManager::tutorial = 1;
  TitleStartup::StartRouting(false);
  EXPECT_EQ(GameManager::indexLoading, 0);
  EXPECT_EQ(requested, (std::vector<std::string>{"Loading", "Loading"}));
}

TEST_F(TitleStartupTest, LanguageIsPickedOnlyOnTheFirstRun) {
  GameManager::key_language = 1;
  // Key 1 stands for Vietnamese, so the mismatch reveals a CheckLanguage that applies a stored key
  // again.
  Localization::SetCurrentLanguage("English");
  TitleStartup::CheckLanguage();
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  // -1 marks a language not chosen yet. A Vietnamese device then gets key 1, any other device key
  // 0.
  GameManager::key_language = -1;
  TitleStartup::CheckLanguage();
  EXPECT_EQ(GameManager::key_language, Localization::DeviceLanguage() == "Vietnamese" ? 1 : 0);
  EXPECT_EQ(Localization::CurrentLanguage(), Localization::DeviceLanguage());
}

}  // namespace
