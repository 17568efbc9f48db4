/*
 * Sends mission events through EventManager and checks what the AllMissionManager hub adds to the
 * mission lists in DataController. Each test starts with fresh lists whose entries stand at zero
 * and with one hub already listening, then triggers keys directly or spends currency through
 * CurrencyManager. Engine objects, lists and totals are all global, so they are reset both before
 * and after each test. The remaining tests cover a second hub, scene changes, and which currencies
 * count towards missions.
 */
#include <gtest/gtest.h>

#include "economy/AllMissionManager.h"
#include "state/events/EventKeys.h"
#include "platform/core/Engine.h"
#include "state/currency/CurrencyManager.h"
#include "state/DataController.h"
#include "state/events/EventManager.h"
#include "state/GameManager.h"
#include "state/GameStateReset.h"

using namespace gk;

namespace {

// The ids run from 0 to n - 1 in list order, so an id is also an index, and P relies on that.
// Filling a list again replaces its entries and so puts all progress back to zero.
void Fill(RecordList<MissionMain>& list, int n) {
  list.clear();
  for (int i = 0; i < n; ++i) list.push_back(MissionMain::Create(i, 0, 0, 0));
}

class MissionHubTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    ResetGameState();
    Fill(DataController::ListMissionSystem, 15);
    Fill(DataController::ListNewbieMission, 6);
    Fill(DataController::ListDailyMission, 10);
    Fill(DataController::ListMissionDaily, 1);
    Fill(DataController::ListDailyBattle, 15);
    Fill(DataController::ListPubMissionFestival, 7);
    Fill(DataController::ListShopMissionFestival, 7);
    Fill(DataController::ListPubMissionEvent, 4);
    Fill(DataController::ListSpendGemMissionEvent, 4);
    Fill(DataController::ListCollectMaterialMissionEvent, 4);
    Fill(DataController::ListArenaMissionEvent, 4);
    // Most tests trigger events without running a frame first, so the hub has to be listening as
    // soon as it is added.
    GameObject::Create("Hub")->AddComponent<AllMissionManager>();
  }
  void TearDown() override {
    Engine::Reset();
    ResetGameState();
  }
  static int P(RecordList<MissionMain>& list, int id) { return list[static_cast<size_t>(id)]->progress; }
};

TEST_F(MissionHubTest, EachKeyAddsToItsListEntry) {
  struct Case {
    const char* key;
    RecordList<MissionMain>* list;
  };
  // The keys are written out as text, so a key whose text changes on the hub's side fails here.
  const Case cases[] = {
      {"MissionSystem", &DataController::ListMissionSystem},
      {"MissionNewbie", &DataController::ListNewbieMission},
      {"MissionDaily", &DataController::ListDailyMission},
      {"MissionBattlePass", &DataController::ListDailyBattle},
      {"MissionPubEvent", &DataController::ListPubMissionEvent},
      {"MissionSpendGem", &DataController::ListSpendGemMissionEvent},
      {"MissionCollectMaterial", &DataController::ListCollectMaterialMissionEvent},
      {"MissionArena", &DataController::ListArenaMissionEvent},
  };
  for (const auto& c : cases) {
    // The arguments are the entry's id and the amount to add, and amounts add up: 5 + 2 = 7.
    EventManager::TriggerEvent(c.key, 3, 5);
    EventManager::TriggerEvent(c.key, 3, 2);
    EXPECT_EQ(P(*c.list, 3), 7) << c.key;
    EXPECT_EQ(P(*c.list, 2), 0) << c.key;
    EventManager::TriggerEvent(c.key, 99, 1);  // an id that names no entry is ignored
  }
}

TEST_F(MissionHubTest, FestivalKeysAddTheirAmountToEveryEntry) {
  // Festival keys carry only an amount and no id, which is why all seven entries move together.
  EventManager::TriggerEvent(EventKeys::kMissionPubFestival, 1);
  EventManager::TriggerEvent(EventKeys::kMissionShopFestival, 4);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(P(DataController::ListPubMissionFestival, i), 1);
    EXPECT_EQ(P(DataController::ListShopMissionFestival, i), 4);
  }
}

TEST_F(MissionHubTest, ThePubTaskCountsOnlyItsKindFromStageFive) {
  // This list has a single entry, and idMissionDaily says which kind of pub event counts for it.
  GameManager::idMissionDaily = 7;
  GameManager::key_stage = 4;
  EventManager::TriggerEvent(EventKeys::kMissionPub, 7, 1);
  EXPECT_EQ(P(DataController::ListMissionDaily, 0), 0);
  GameManager::key_stage = 5;
  EventManager::TriggerEvent(EventKeys::kMissionPub, 6, 1);
  EXPECT_EQ(P(DataController::ListMissionDaily, 0), 0);
  EventManager::TriggerEvent(EventKeys::kMissionPub, 7, 2);
  EXPECT_EQ(P(DataController::ListMissionDaily, 0), 2);
  // Changing the kind keeps the progress already made, so 2 + 1 gives 3.
  GameManager::idMissionDaily = 6;
  EventManager::TriggerEvent(EventKeys::kMissionPub, 6, 1);
  EXPECT_EQ(P(DataController::ListMissionDaily, 0), 3);
}

TEST_F(MissionHubTest, ASecondHubDestroysItselfAndCountsNothing) {
  GameObject* second = GameObject::Create("Hub2");
  second->AddComponent<AllMissionManager>();
  Engine::Tick(0.016f);
  EXPECT_EQ(GameObject::Find("Hub2"), nullptr);
  // Two listening hubs would both add and leave 2 here.
  EventManager::TriggerEvent(EventKeys::kMissionDaily, 0, 1);
  EXPECT_EQ(P(DataController::ListDailyMission, 0), 1);
}

TEST_F(MissionHubTest, TheHubKeepsCountingAfterSceneChanges) {
  SceneManager::RegisterScene("A", [](Scene&) {});
  // Both scenes are built empty, so a hub that still counts must be the one made before Boot.
  SceneManager::RegisterScene("B", [](Scene&) {});
  Engine::Boot("A");
  SceneManager::LoadScene("B");
  Engine::Tick(0.016f);
  EventManager::TriggerEvent(EventKeys::kMissionNewbie, 0, 1);
  EXPECT_EQ(P(DataController::ListNewbieMission, 0), 1);
  SceneManager::ClearRegistrations();
}

TEST_F(MissionHubTest, GemSpendsFeedTheFourGemMissions) {
  struct Case {
    int have;
    int spend;
    bool ok;
    int left;
  };
  // Spending the exact amount held, one gem more than held, and nothing at all. What counts is the
  // number of gems paid, so 100 gems add 100 to each of the four entries, while a refused spend
  // adds 0.
  const Case cases[] = {{100, 100, true, 0}, {100, 101, false, 100}, {50, 0, true, 50}};
  for (const auto& c : cases) {
    // The cases share the list, so each needs its progress back at zero.
    Fill(DataController::ListSpendGemMissionEvent, 4);
    GameManager::totalGem = c.have;
    EXPECT_EQ(CurrencyManager::checkGem(c.spend), c.ok);
    EXPECT_EQ(GameManager::totalGem, c.left);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(P(DataController::ListSpendGemMissionEvent, i), c.ok ? c.spend : 0);
  }
}

TEST_F(MissionHubTest, CoinAndKeySpendsRaiseNothing) {
  GameManager::totalCoin = 10;
  GameManager::totalKeySummon = 2;
  EXPECT_FALSE(CurrencyManager::checkCoin(11));
  EXPECT_TRUE(CurrencyManager::checkCoin(10));
  // check spends summon keys as well: it takes both of them, which is why the request for one more
  // fails.
  EXPECT_TRUE(CurrencyManager::check(2));
  EXPECT_FALSE(CurrencyManager::checkKeySummon(1));
  EXPECT_EQ(GameManager::totalCoin, 0);
  EXPECT_EQ(GameManager::totalKeySummon, 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(P(DataController::ListSpendGemMissionEvent, i), 0);
}

}  // namespace
