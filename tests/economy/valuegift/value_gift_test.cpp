// The value-gift panel: the hub's daily step of the gifts on true calendar days, the gifts and their
// second pop-up, the festival rows waiting for their day, and the festival pass bought through the
// store, each reward paid once.
#include <gtest/gtest.h>

#include <functional>

#include "economy/store/StoreController.h"
#include "economy/valuegift/ValueGift.h"
#include "platform/services/TestServices.h"
#include "platform/store/PrefsStore.h"
#include "state/calendar/CalendarDays.h"
#include "state/records/FestivalInfo.h"
#include "state/records/HeroInfo.h"
#include "tests/economy/daily/rewards_support.h"

using G = GameManager;

namespace {

// Sets up gift, festival and pass records directly, then drives the hub, the panel and its rows as
// a player would and checks the records, the counters and what is shown. Gift states run from 0
// locked through 1 open to 2 taken, with 3 for missed; festival rows mark a taken reward in
// starMission. The panel and the tests share these global records, so a value written before
// opening decides what the panel shows. Rewards are often tapped twice, since each may be paid
// only once.
gk::DateTime Date(int y, int m, int d) { return gk::DateTime::FromParts(y, m, d, 9, 0, 0, gk::DateTimeKind::Local); }

class ValueGiftTest : public rewardtest::RewardsTest {
 protected:
  // The store has to exist before a panel can sell the pass, and it gets one frame to start.
  void SetUp() override {
    RewardsTest::SetUp();
    StoreController::MakeAtStartup();
    gk::Engine::StepFrames(1);
  }
  ValueGift* Panel() { return Open<ValueGift>(HubPaths::kValueGift); }
  static std::shared_ptr<MissionMain> Pub(int id) { return DataController::GetMissionPubFestivalByID(id); }
  // Page 0 holds the gifts, page 1 the tavern rows and page 4 the pass.
  static bool Dot(ValueGift* v, int page) { return Active(v->pointRed[static_cast<size_t>(page)]); }
  static std::string Progress(QuestFestivalRow* row) { return row->textProgress->text; }
};

// [SECTION] The daily step, through the hub's reset

TEST_F(ValueGiftTest, TheHubsResetStepsTheGiftsByCalendarDays) {
  struct Case {
    const char* name;
    gk::DateTime last;  // the previous step (ignored when `first`)
    gk::DateTime now;
    std::vector<int> before, after;
    bool first = false;
    bool keyKept = true;  // false: an older save holding only the day number
  };
  // Each day passed moves one gift on from the first locked one: the days before the last are
  // missed and the last one opens. From 11 to 14 March is three days, so {2, 0, 0, 0, ...} becomes
  // {2, 3, 3, 1, ...}. In the final case four days meet only two locked gifts, so both are missed
  // and none opens. The year-end cases fail if day-of-year numbers are simply subtracted.
  const Case cases[] = {
      {"a new player's first day opens gift 1", {}, Date(2026, 3, 14), {0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0}, true},
      {"the next day opens the next gift", Date(2026, 3, 13), Date(2026, 3, 14), {2, 0, 0, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0, 0}},
      {"three days away: two missed, the third open", Date(2026, 3, 11), Date(2026, 3, 14), {2, 0, 0, 0, 0, 0, 0},
       {2, 3, 3, 1, 0, 0, 0}},
      {"an open gift stays open", Date(2026, 3, 13), Date(2026, 3, 14), {1, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0}},
      {"31 December of a leap year to 1 January is one day", Date(2024, 12, 31), Date(2025, 1, 1), {2, 2, 0, 0, 0, 0, 0},
       {2, 2, 1, 0, 0, 0, 0}},
      {"across a year's end, three days", Date(2025, 12, 30), Date(2026, 1, 2), {2, 0, 0, 0, 0, 0, 0}, {2, 3, 3, 1, 0, 0, 0}},
      {"an older save's day number reads as its day", Date(2026, 3, 11), Date(2026, 3, 14), {2, 0, 0, 0, 0, 0, 0},
       {2, 3, 3, 1, 0, 0, 0}, false, false},
      {"the days past the last gift are lost", Date(2026, 3, 10), Date(2026, 3, 14), {2, 2, 2, 2, 2, 0, 0},
       {2, 2, 2, 2, 2, 3, 3}},
  };
  MainController* hub = Hub();
  ASSERT_NE(hub, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A date kept from the case before would otherwise be read in place of this case's own.
    gk::Prefs().DeleteKey(CalendarDays::kValueGiftDateKey);
    if (c.first) {
      // Zero means that no step has been made yet.
      G::saveDayValueGift = 0;
    } else if (c.keyKept) {
      CalendarDays::SetValueGiftDate(c.last);
    } else {
      // Only the number is stored here, the key being deleted above, so the step has to work out
      // the date from it.
      G::saveDayValueGift = static_cast<float>(CalendarDays::DayNumber(c.last));
    }
    G::bonusValueGift = c.before;
    G::saveDayFestival = 2;
    gk::TrustedClock::SetNowForTests(c.now);
    // The hub's reset needs a stored day other than today. 14 March is day 73, so 72 is stored; on
    // 1 January the day before would come out as 0, so 200 is used.
    G::saveDay = c.now.DayOfYear() == 1 ? 200 : c.now.DayOfYear() - 1;  // the last reset was another day
    hub->RefreshNewDay();
    EXPECT_EQ(G::bonusValueGift, c.after);
    EXPECT_EQ(G::saveDayValueGift, static_cast<float>(CalendarDays::DayNumber(c.now)));
    EXPECT_EQ(CalendarDays::Between(CalendarDays::ValueGiftDate(), c.now), 0);
    // Unlike the gifts, the festival day does not catch up: it goes from 2 to 3 even after four
    // days away.
    EXPECT_EQ(G::saveDayFestival, 3);  // one festival day per reset
  }
}

// [SECTION] Gifts

TEST_F(ValueGiftTest, GiftTwoGivesSoulsOfAnUnlockedSoldierThenGemsThreeQuartersOfASecondLater) {
  auto soldier = DataController::GetInfoHeroByType(0, 1, 2);
  ASSERT_NE(soldier, nullptr);
  // The soldier must be unlocked for this gift to give souls; a locked one is unlocked instead.
  soldier->isUnlock = 1;
  soldier->soul = 0;
  G::totalGem = 100;
  G::bonusValueGift = {2, 1, 0, 0, 0, 0, 0};
  ValueGift* v = Panel();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->page(), 4);  // opens on the pass page
  EXPECT_TRUE(Dot(v, 0));
  EXPECT_TRUE(v->boxButton[1]->interactable);
  EXPECT_FALSE(v->boxButton[0]->interactable);

  v->OnclickCollect(1);
  // The first tap has set the state to 2, so this one must find nothing to pay.
  v->OnclickCollect(1);  // a double tap
  EXPECT_EQ(soldier->soul, 5);
  // The gems are credited at once, 100 + 300; only their pop-up is delayed.
  EXPECT_EQ(G::totalGem, 400);
  EXPECT_EQ(G::bonusValueGift[1], 2);
  ASSERT_EQ(Floating().size(), 1u);
  EXPECT_NE(Floating()[0]->textNotifice->text.find('5'), std::string::npos);
  EXPECT_TRUE(Active(Floating()[0]->iconType->gameObject()));  // the hero-soul mark
  // The second pop-up is due at 0.75 s, so one is expected at 0.6 s and two at 0.8 s.
  gk::Engine::StepSeconds(0.6f);
  EXPECT_EQ(Floating().size(), 1u);
  gk::Engine::StepSeconds(0.2f);
  ASSERT_EQ(Floating().size(), 2u);
  int gems = 0;
  // The pop-up is found by its amount, so the test does not depend on the order of the list.
  for (auto* f : Floating()) gems += f->textNotifice->text.find("300") != std::string::npos ? 1 : 0;
  EXPECT_EQ(gems, 1);
  EXPECT_FALSE(Dot(v, 0));
  EXPECT_TRUE(Active(v->collected[1]));
  EXPECT_FALSE(v->boxButton[1]->interactable);
}

TEST_F(ValueGiftTest, EachGiftPaysItsTableOnceAndOnlyWhenOpen) {
  struct Case {
    int gift;
    std::function<int()> read;
    int amount;
  };
  // Each row checks one of a gift's two rewards, so a gift appears twice. Index 1 is left out
  // because its reward depends on the soldier, which is covered after the loop and in the test
  // above.
  const Case cases[] = {
      {0, [] { return G::totalCoin; }, 3000},         {0, [] { return G::toolGame[1]; }, 2},
      {2, [] { return G::totalPointTalent; }, 5},     {2, [] { return G::totalCoin; }, 5000},
      {3, [] { return G::totalKeySummon; }, 2},       {3, [] { return G::totalGem; }, 300},
      {4, [] { return G::totalPointTalent; }, 10},    {4, [] { return G::toolGame[3]; }, 2},
      {5, [] { return G::totalCoin; }, 8000},         {5, [] { return G::totalKeySummon; }, 3},
      {6, [] { return G::totalGem; }, 500},           {6, [] { return G::totalKeySummon; }, 5},
  };
  ValueGift* v = Panel();
  ASSERT_NE(v, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gift);
    // Locking the gifts again lets the same gift be collected for its second row.
    G::bonusValueGift.assign(7, 0);
    const int before = c.read();
    v->OnclickCollect(c.gift);  // locked: nothing
    EXPECT_EQ(c.read(), before);
    // The panel is already open, so collecting has to go by the record and not by what was drawn
    // at the opening.
    G::bonusValueGift[static_cast<size_t>(c.gift)] = 1;
    v->OnclickCollect(c.gift);
    v->OnclickCollect(c.gift);
    EXPECT_EQ(c.read(), before + c.amount);
  }
  G::bonusValueGift = {3, 1, 0, 0, 0, 0, 0};
  auto soldier = DataController::GetInfoHeroByType(0, 1, 2);
  soldier->isUnlock = 0;
  soldier->soul = 0;
  // The states were changed behind the panel's back, so it has to be redrawn before its buttons
  // are read.
  v->SetGifts();
  EXPECT_FALSE(v->boxButton[0]->interactable);  // missed
  v->OnclickCollect(1);
  EXPECT_EQ(soldier->isUnlock, 1);  // unlocked now, no souls
  EXPECT_EQ(soldier->soul, 0);
}

TEST_F(ValueGiftTest, TheHubOpensThePanelAndItsDotIsRefreshedOnClose) {
  G::key_stage = 20;
  MainController* hub = Hub();
  ASSERT_NE(hub, nullptr);
  G::bonusValueGift = {1, 0, 0, 0, 0, 0, 0};
  // The dot does not follow the record by itself; it changes when the hub is asked to refresh it.
  hub->SetPointRedValueGift();
  ASSERT_TRUE(Active(hub->pointRedValueGift));
  hub->OnclickValueGift();
  gk::Engine::StepFrames(1);
  gk::GameObject* go = hub->OpenScreenAt(HubPaths::kValueGift);
  ASSERT_NE(go, nullptr);
  ValueGift* v = go->GetComponent<ValueGift>();
  v->OnclickCollect(0);
  EXPECT_TRUE(Active(hub->pointRedValueGift));  // not before the panel is gone
  v->OnclickClose();
  // Closing takes time, and the hub refreshes its dot only as the panel goes.
  gk::Engine::StepSeconds(0.4f);
  EXPECT_EQ(hub->OpenScreenAt(HubPaths::kValueGift), nullptr);
  EXPECT_FALSE(Active(hub->pointRedValueGift));
}

// [SECTION] Festival rows

TEST_F(ValueGiftTest, AReachedTavernRowWaitsForItsDayAndPaysOnce) {
  // Progress may run past the target, but the row shows it capped: 17 of 15 reads 15/15.
  Pub(2)->progress = 17;  // row 3, target 15
  // Row 3 can be taken from festival day 3 on, so day 2 leaves it reached but closed.
  G::saveDayFestival = 2;
  G::totalGem = 0;
  ValueGift* v = Panel();
  ASSERT_NE(v, nullptr);
  QuestFestivalRow* row = v->rows[0][2].Get();
  EXPECT_FALSE(Active(row->btnReceive));
  EXPECT_FALSE(Active(row->frameDay));
  EXPECT_EQ(Progress(row), "15/15");
  EXPECT_FALSE(Dot(v, 1));
  row->OnclickReceive();  // a tap that could not be seen pays nothing
  EXPECT_EQ(G::totalGem, 0);
  gk::Destroy(v->gameObject());

  G::saveDayFestival = 3;
  v = Panel();
  row = v->rows[0][2].Get();
  EXPECT_TRUE(Active(row->btnReceive));
  EXPECT_TRUE(Dot(v, 1));
  row->OnclickReceive();
  row->OnclickReceive();
  EXPECT_EQ(G::totalGem, 200);
  EXPECT_EQ(Pub(2)->starMission, 1);
  EXPECT_TRUE(Active(row->Received));
  EXPECT_FALSE(Active(row->btnReceive));
  EXPECT_FALSE(Dot(v, 1));
  // Two taps, one payment and therefore one pop-up.
  ASSERT_EQ(Floating().size(), 1u);

  QuestFestivalRow* lower = v->rows[0][0].Get();  // row 1 at 0/5
  EXPECT_EQ(Progress(lower), "0/5");
  EXPECT_FLOAT_EQ(lower->clipProgress->fillAmount, 0.0f);
}

TEST_F(ValueGiftTest, ATakenHeroRowShowsItsOwnTargetTwice) {
  DataController::GetMissionSummonFestivalById(1)->starMission = 1;
  // The progress is left at 3 of 7 on purpose: a taken row shows its target on both sides,
  // whatever the record holds.
  DataController::GetMissionSummonFestivalById(1)->progress = 3;
  ValueGift* v = Panel();
  ASSERT_NE(v, nullptr);
  QuestFestivalRow* row = v->rows[1][1].Get();
  EXPECT_EQ(Progress(row), "7/7");
  EXPECT_TRUE(Active(row->Received));
  EXPECT_FALSE(Active(row->btnReceive));
  EXPECT_NE(row->textDesMission->text.find('7'), std::string::npos);
}

// [SECTION] Festival pass

TEST_F(ValueGiftTest, ThePassBoughtThroughTheStoreShowsItsRewardsEachPaidOnce) {
  // Five tavern rows marked as taken complete the first pass reward, shown as 5 / 5.
  for (int id = 0; id < 5; ++id) Pub(id)->starMission = 1;
  G::totalGem = G::totalBookSkills = G::totalStoneCraft = 0;
  ValueGift* v = Panel();
  ASSERT_NE(v, nullptr);
  FestivalNewbie* pass = v->festival.Get();
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(pass->progress[0], 5);
  EXPECT_EQ(pass->textProgress[0]->text, "5 / 5");
  // A completed reward raises no dot while the pass is not bought.
  EXPECT_FALSE(Dot(v, 4));
  EXPECT_FALSE(Active(pass->btnCollect[0]));
  EXPECT_TRUE(Active(pass->btnBuy));
  EXPECT_TRUE(Active(pass->locked[0]));
  pass->OnclickCollectReward(0);  // not taken: nothing
  EXPECT_EQ(G::totalGem, 0);

  pass->OnclickBuy();
  pass->OnclickBuy();  // a double tap: one purchase
  EXPECT_EQ(services.store->purchases, std::vector<std::string>{"gridkeep.festival.pass"});
  // Buying only sends the request; the pass unlocks when the store reports completion, which the
  // test store does here on demand.
  services.store->FireCompleted("gridkeep.festival.pass", "f1");
  gk::Engine::StepFrames(2);
  EXPECT_EQ(DataController::GetInfoFestival()->isUnlock, 1);
  EXPECT_TRUE(Dot(v, 4));
  EXPECT_TRUE(Active(pass->btnCollect[0]));
  EXPECT_FALSE(Active(pass->btnCollect[1]));  // no hero rows taken
  EXPECT_FALSE(Active(pass->btnBuy));
  EXPECT_FALSE(Active(pass->locked[0]));

  pass->OnclickCollectReward(0);
  pass->OnclickCollectReward(0);
  EXPECT_EQ(G::totalGem, 800);
  EXPECT_EQ(G::totalBookSkills, 10);
  EXPECT_EQ(G::totalStoneCraft, 3);
  EXPECT_EQ(DataController::GetInfoFestival()->collectPub, 1);
  EXPECT_TRUE(Active(pass->collected[0]));
  EXPECT_FALSE(Active(pass->btnCollect[0]));
  EXPECT_FALSE(Dot(v, 4));
  EXPECT_EQ(Lists().size(), 1u);

  // A repeated notice and a second purchase of the same pass unlock and pay nothing more.
  services.store->FireCompleted("gridkeep.festival.pass", "f1");
  // A different transaction for the same pass is a new notice to the store, yet it must not reset
  // the collected mark or pay again.
  services.store->FireCompleted("gridkeep.festival.pass", "f2");
  gk::Engine::StepFrames(2);
  EXPECT_EQ(G::totalGem, 800);
  EXPECT_EQ(DataController::GetInfoFestival()->collectPub, 1);
}

TEST_F(ValueGiftTest, RowsTakenWhileThePanelStaysOpenCountOnThePassAtTheNextOpening) {
  for (int id = 0; id < 4; ++id) Pub(id)->starMission = 1;
  // The fifth row is reached but not taken, and day 5 makes it collectable.
  Pub(4)->progress = 25;
  G::saveDayFestival = 5;
  DataController::GetInfoFestival()->isUnlock = 1;
  ValueGift* v = Panel();
  v->rows[0][4]->OnclickReceive();
  // The pass page counts taken rows when it opens and keeps 4, while the dot counts the records
  // and already finds 5.
  EXPECT_EQ(v->festival->progress[0], 4);
  EXPECT_TRUE(Dot(v, 4));  // the dots count the records
  gk::Destroy(v->gameObject());
  // The old panel needs a frame to go before a new one is opened and counts again.
  gk::Engine::StepFrames(1);
  v = Panel();
  EXPECT_EQ(v->festival->progress[0], 5);
  EXPECT_TRUE(Active(v->festival->btnCollect[0]));
}

}  // namespace
