// The quest board and the newbie quests on the shipped tables, opened from the hub: the order of
// the rows, tiers collected one at a time, what each daily reward pays, mission 9 counting the
// other collections, the red dots, the newbie unlocks and the hub's newbie button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/quests/QuestTemplates.h"
#include "economy/quests/SystemNewbieQuest.h"
#include "economy/quests/SystemQuest.h"
#include "tests/economy/quests/quest_support.h"

namespace {

using questtest::QuestTest;

// Tests edit the mission records by id and then read the rows the panels build from them. Most set
// the records before opening, so the rows are drawn from the prepared values; a later edit needs
// an explicit redraw before it shows.
class QuestBoard : public QuestTest {
 protected:
  SystemQuest* OpenBoard() { return Open<SystemQuest>(&MainController::OnclickMission, HubPaths::kQuest); }
  SystemNewbieQuest* OpenNewbie() { return Open<SystemNewbieQuest>(&MainController::OnclickNewbieQuest, HubPaths::kNewbieQuest); }
  static MissionMain& System(int id) { return *DataController::GetMissionSystemByID(id); }
  static MissionMain& Daily(int id) { return *DataController::GetMissionDailyById(id); }
  // Searches by mission id because an id is not an index into the list: id 14 exists although
  // there are only 14 rows. Empty references are skipped, and an unknown id gives null.
  static QuestController* Row(SystemQuest* q, int id) {
    for (auto& r : q->listMission)
      if (r.Get() != nullptr && r->_Mission->idMission == id) return r.Get();
    return nullptr;
  }
  // Daily rows are found by their object name, "Daily" followed by the id, so renaming them would
  // make this return null.
  static QuestDailyController* DailyRow(SystemQuest* q, int id) {
    gk::Transform* t = q->contentDaily->transform().Find("Daily" + std::to_string(id));
    return t != nullptr ? t->gameObject()->GetComponent<QuestDailyController>() : nullptr;
  }
  // Reads names in sibling order, which is the order of the rows on screen, and returns fewer than
  // n when the content has fewer children.
  static std::vector<std::string> Order(const gk::Ref<gk::GameObject>& content, int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n && i < content->transform().childCount(); ++i) names.push_back(content->transform().GetChild(i)->gameObject()->name);
    return names;
  }
};

TEST_F(QuestBoard, TheHubOpensTheRealPanelsAtTheirPaths) {
  EXPECT_STREQ(QuestTemplates::kSystemQuest, HubPaths::kQuest);
  EXPECT_STREQ(QuestTemplates::kSystemNewbieQuest, HubPaths::kNewbieQuest);
  SystemQuest* q = OpenBoard();
  ASSERT_NE(q, nullptr);
  // The board slides in from the side, so x at 0 shows that the slide has already ended when Open
  // returns.
  EXPECT_EQ(q->board->anchoredPosition.x, 0) << "slid in";
  // One row per mission id of the table, ten daily rows.
  EXPECT_EQ(q->listMission.size(), 14u);
  EXPECT_EQ(q->contentDaily->transform().childCount(), 10);
  // The board opens on the achievements, tab 0; the daily tab stays hidden until OnclickBtnAll(1)
  // switches to it.
  EXPECT_TRUE(q->systemAll[0]->activeSelf());
  EXPECT_FALSE(q->systemAll[1]->activeSelf());
}

TEST_F(QuestBoard, ASaveWithoutAchievementRecordsGetsThemAndEveryRow) {
  // An empty list stands for a save with no achievement records. Opening the board has to create
  // them, because each row works on its mission's record.
  DataController::ListMissionSystem.clear();
  SystemQuest* q = OpenBoard();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->listMission.size(), 14u);
  EXPECT_EQ(DataController::ListMissionSystem.size(), 14u);
  EXPECT_NE(DataController::GetMissionSystemByID(14), nullptr);
}

TEST_F(QuestBoard, RowsCompleteAtOpeningStandFirstTheLastInTableOrderOnTop) {
  System(2).progress = 500;  // kills: tier 0 reached
  System(5).progress = 10;   // level-ups: tier 0 reached
  System(8).progress = 9;    // one win short
  SystemQuest* q = OpenBoard();
  ASSERT_NE(q, nullptr);
  // The result is as if complete rows were moved to the top one by one in table order: 2 goes
  // first, then 5 lands above it. Mission 8, at 9 of 10, keeps its place.
  EXPECT_EQ(Order(q->content, 3), (std::vector<std::string>{"Mission5", "Mission2", "Mission0"}));
  // Collecting does not move rows.
  Row(q, 5)->OnclickReceive();
  gk::Engine::StepFrames(1);
  EXPECT_EQ(Order(q->content, 3), (std::vector<std::string>{"Mission5", "Mission2", "Mission0"}));
}

TEST_F(QuestBoard, SystemTiersCollectOneAtATimeByTheirRewardKind) {
  struct Case {
    const char* name;
    int id, star, progress;
    // A second press in the same frame is ignored, so reaching two tiers takes two presses with a
    // frame between them.
    int collects;  // presses, one a frame
    int coins, gems, starAfter;
    bool button, taken, progressShown;
    std::string progressText, description;
  };
  // starMission is the index of the next tier to collect, and the count shown is capped at that
  // tier's target. For mission 1 at 250, the first press pays 2000 coins and leaves tier 1
  // complete, shown as 200/200. The second pays 40 gems and moves on to 250/500. With every tier
  // taken, the row keeps the last tier's description and hides its count.
  const Case cases[] = {
      {"below the target", 8, 0, 3, 1, 0, 0, 0, false, false, true, "3/10", "Win 10 stages or raids"},
      {"one tier reached", 8, 0, 10, 1, 2000, 0, 1, false, false, true, "10/50", "Win 50 stages or raids"},
      {"a count past two tiers collects twice", 1, 0, 250, 2, 2000, 40, 2, false, false, true, "250/500",
       "Build 500 heroes in battle"},
      {"past two tiers, one press", 1, 0, 250, 1, 2000, 0, 1, true, false, true, "200/200", "Build 200 heroes in battle"},
      {"every tier taken", 9, 4, 999, 1, 0, 0, 4, false, true, false, "", "Lose 100 stages"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The record is filled before the board opens, and each case opens a new board, so the row is
    // drawn from this case's values.
    System(c.id).starMission = c.star;
    System(c.id).progress = c.progress;
    SystemQuest* q = OpenBoard();
    ASSERT_NE(q, nullptr);
    QuestController* row = Row(q, c.id);
    ASSERT_NE(row, nullptr);
    const int coins = GameManager::totalCoin, gems = GameManager::totalGem;
    for (int k = 0; k < c.collects; ++k) {
      row->OnclickReceive();
      gk::Engine::StepFrames(1);
    }
    EXPECT_EQ(GameManager::totalCoin - coins, c.coins);
    EXPECT_EQ(GameManager::totalGem - gems, c.gems);
    EXPECT_EQ(System(c.id).starMission, c.starAfter);
    EXPECT_EQ(System(c.id).progress, c.progress) << "collecting keeps the count";
    EXPECT_EQ(Active(row->btnReceive), c.button);
    EXPECT_EQ(Active(row->Received), c.taken);
    EXPECT_EQ(TextShown(row->textProgress), c.progressShown);
    if (c.progressShown) EXPECT_EQ(TextOf(row->textProgress), c.progressText);
    EXPECT_EQ(TextOf(row->textDesMission), c.description);
    q->OnclickClose();
    // The panel slides out before it goes away, so a single frame would not be enough for the hub
    // to report the path as empty.
    gk::Engine::StepSeconds(0.5f);
    EXPECT_EQ(hub_->OpenScreenAt(HubPaths::kQuest), nullptr) << "slid out and gone";
    // Clearing the record keeps this case from leaking into the next; two of the cases use mission
    // 1.
    System(c.id).starMission = 0;
    System(c.id).progress = 0;
  }
}

TEST_F(QuestBoard, ACollectPressedTwiceInOneFrameCollectsOneTier) {
  System(1).progress = 250;  // two tiers reached
  SystemQuest* q = OpenBoard();
  ASSERT_NE(q, nullptr);
  const int coins = GameManager::totalCoin, gems = GameManager::totalGem;
  Row(q, 1)->OnclickReceive();
  // Tier 1 is reached as well and would pay 40 gems, so the unchanged gem total shows that this
  // press was dropped.
  Row(q, 1)->OnclickReceive();
  EXPECT_EQ(System(1).starMission, 1);
  EXPECT_EQ(GameManager::totalCoin - coins, 2000);
  EXPECT_EQ(GameManager::totalGem, gems);

  Daily(3).progress = 1;
  gk::Engine::StepFrames(1);
  QuestDailyController* daily = DailyRow(q, 3);
  ASSERT_NE(daily, nullptr);
  // The count was written after the row was drawn, so the row has to be refreshed before it can be
  // collected.
  daily->SetTextAndState();
  daily->OnclickReceive();
  gk::Engine::StepFrames(1);
  daily->OnclickReceive();  // queued: the mission is taken by now
  // 2000 from the achievement tier and 2000 from daily mission 3, each paid once.
  EXPECT_EQ(GameManager::totalCoin - coins, 4000);
  // Only the daily collection counts here; the achievement tier collected earlier in this test
  // adds nothing to mission 9.
  EXPECT_EQ(Daily(9).progress, 1);
}

TEST_F(QuestBoard, EachDailyRewardKindPaysItsCurrencyOrToolAndCountsIntoMissionNine) {
  struct Case {
    int id;
    int* counter;
    int amount;
  };
  // Each row points at the counter its reward should raise. Missions 1 and 3 both pay coins, which
  // is why the loop reads the counter again before each collection.
  const Case cases[] = {
      {0, &GameManager::totalGem, 20},          {1, &GameManager::totalCoin, 3000},
      {2, &GameManager::totalMedal, 30},        {3, &GameManager::totalCoin, 2000},
      {4, &GameManager::toolGame[0], 1},        {5, &GameManager::toolGame[1], 1},
      {6, &GameManager::toolGame[2], 1},        {7, &GameManager::toolGame[3], 1},
      {8, &GameManager::totalPointTalent, 1},
  };
  // The counts are filled from the table's own targets before opening, so all nine rows start
  // ready to collect.
  for (const Case& c : cases) Daily(c.id).progress = CSVReader::dataMissionDaily[static_cast<size_t>(c.id)].maxprogress;
  SystemQuest* q = OpenBoard();
  ASSERT_NE(q, nullptr);
  q->OnclickBtnAll(1);
  EXPECT_TRUE(Active(q->pointRedDaily));
  QuestDailyController* nine = DailyRow(q, 9);
  ASSERT_NE(nine, nullptr);
  int collected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("daily " + std::to_string(c.id));
    QuestDailyController* row = DailyRow(q, c.id);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Active(row->btnReceive));
    const int before = *c.counter;
    row->OnclickReceive();
    gk::Engine::StepFrames(1);
    ++collected;
    EXPECT_EQ(*c.counter - before, c.amount);
    EXPECT_EQ(Daily(c.id).starMission, 1);
    EXPECT_TRUE(Active(row->Received));
    EXPECT_FALSE(Active(row->btnReceive));
    EXPECT_FALSE(TextShown(row->textProgress));
    // Mission 9 rises at once and its row redraws with the panel open.
    EXPECT_EQ(Daily(9).progress, collected);
    // Mission 9 needs only 8 of the 9 other missions. After the ninth its record holds 9 while the
    // text stays at 8/8, and its button is active from the eighth on.
    EXPECT_EQ(TextOf(nine->textProgress), std::to_string(std::min(collected, 8)) + "/8");
    EXPECT_EQ(Active(nine->btnReceive), collected >= 8);
  }
  // Nine collected: mission 9 is the one dot left, then none.
  EXPECT_TRUE(Active(q->pointRedDaily));
  const int gems = GameManager::totalGem;
  nine->OnclickReceive();
  EXPECT_EQ(GameManager::totalGem - gems, 50);
  EXPECT_FALSE(Active(q->pointRedDaily));
  EXPECT_EQ(Daily(9).progress, 10) << "collecting mission 9 counts too";
}

TEST_F(QuestBoard, TabDotsFollowWhatCanBeCollectedAndTheHubDotIsRecomputedOnClose) {
  // Set before the hub is opened, so that its dot starts hidden and a later appearance can be put
  // down to the missions changed below.
  GameManager::key_stage = 4;  // no map cleared yet: mission 0 stays below its first tier
  MainController* hub = Hub();
  ASSERT_NE(hub, nullptr);
  EXPECT_FALSE(Shown(hub->pointRedQuest));
  System(13).progress = 5;  // bosses: tier 0 reached
  SystemQuest* q = OpenBoard();
  ASSERT_NE(q, nullptr);
  EXPECT_TRUE(Active(q->pointRedSystem));
  EXPECT_FALSE(Active(q->pointRedDaily));
  Row(q, 13)->OnclickReceive();
  // Five bosses reach one tier only, so a single collection leaves nothing on this tab and its dot
  // goes out at once, without waiting for a frame.
  EXPECT_FALSE(Active(q->pointRedSystem));
  Daily(1).progress = 1;  // a boss today: the daily tab's dot once recomputed
  gk::Engine::StepFrames(1);
  // Writing the record does not tell the panel, so its dots have to be recomputed by hand.
  q->SetPointRed();
  EXPECT_TRUE(Active(q->pointRedDaily));
  q->OnclickClose();
  gk::Engine::StepSeconds(0.5f);
  // The achievement tier is already taken, so the uncollected daily mission is what lights the
  // hub's dot.
  EXPECT_TRUE(Shown(hub->pointRedQuest)) << "the hub's dot recomputed on close";
}

// [SECTION] Newbie quests

TEST_F(QuestBoard, NewbieRowsUnlockTheirHeroAndFiveCollectionsCompleteMissionFive) {
  for (int i = 0; i < 5; ++i) DataController::GetMissionNewbieById(i)->progress = GameManager::maxProgressNewbieQuest[static_cast<size_t>(i)];
  // The hub overwrites mission 1's count from this record on the way in, so the value written by
  // the loop above would not survive without it.
  GameManager::key_endless = 40;  // the hub sets mission 1 from the endless record
  SystemNewbieQuest* s = OpenNewbie();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->board->anchoredPosition.x, 0);
  // Family and kind of the hero each mission unlocks, indexed by mission id. The sixth pair
  // belongs to mission 5 and must stay locked until that mission itself is collected.
  const std::pair<int, int> unlocks[] = {{0, 2}, {1, 2}, {4, 4}, {2, 2}, {2, 1}, {2, 4}};
  // All six heroes are locked first, so an unlock seen later can only come from the collection
  // just made.
  for (auto [family, kind] : unlocks) DataController::GetInfoHeroByType(family, kind, 1)->isUnlock = 0;
  QuestNewbie* five = s->questNewbie[5].Get();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("newbie " + std::to_string(i));
    QuestNewbie* row = s->questNewbie[static_cast<size_t>(i)].Get();
    EXPECT_EQ(TextOf(row->textDesMission), gk::Localization::Get("Mission/Des_NewbieMission_" + std::to_string(i)));
    ASSERT_TRUE(Active(row->btnReceive));
    row->OnclickReceive();
    gk::Engine::StepFrames(1);
    auto [family, kind] = unlocks[i];
    EXPECT_EQ(DataController::GetInfoHeroByType(family, kind, 1)->isUnlock, 1);
    // Pointer equality: the row holds the very hero record that was unlocked, not a copy of it.
    EXPECT_EQ(row->heroInfo, DataController::GetInfoHeroByType(family, kind, 1));
    EXPECT_TRUE(Active(row->Received));
    EXPECT_EQ(DataController::GetMissionNewbieById(5)->progress, i + 1);
    // Mission 5 counts the collected rows and needs five, so its button appears after the last
    // pass, when i is 4.
    EXPECT_EQ(Active(five->btnReceive), i == 4);
  }
  EXPECT_EQ(DataController::GetInfoHeroByType(2, 4, 1)->isUnlock, 0);
  five->OnclickReceive();
  EXPECT_EQ(DataController::GetInfoHeroByType(2, 4, 1)->isUnlock, 1);
  EXPECT_EQ(TextOf(five->textProgress), "5/5");
  // The sixth taken: closing hides the hub's newbie button.
  EXPECT_TRUE(Shown(hub_->btnNewbieQuest));
  s->OnclickClose();
  gk::Engine::StepSeconds(0.5f);
  EXPECT_FALSE(Shown(hub_->btnNewbieQuest));
  EXPECT_EQ(hub_->OpenScreenAt(HubPaths::kNewbieQuest), nullptr);
}

TEST_F(QuestBoard, ANewbieRowBelowItsTargetShowsItsCountAndCollectsNothing) {
  DataController::GetMissionNewbieById(0)->progress = 250;
  SystemNewbieQuest* s = OpenNewbie();
  ASSERT_NE(s, nullptr);
  QuestNewbie* row = s->questNewbie[0].Get();
  EXPECT_EQ(TextOf(row->textProgress), "250/1000");
  // 250 of 1000 is a quarter of the bar.
  EXPECT_FLOAT_EQ(row->clipProgress->fillAmount, 0.25f);
  EXPECT_FALSE(Active(row->btnReceive));
  row->OnclickReceive();
  EXPECT_EQ(DataController::GetMissionNewbieById(0)->starMission, 0);
  // The refused press must not count toward mission 5 either, or that mission could be completed
  // without collecting anything.
  EXPECT_EQ(DataController::GetMissionNewbieById(5)->progress, 0);
}

}  // namespace
