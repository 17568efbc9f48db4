// The battle pass and the monthly event: experience to level, buying levels, both reward tracks
// paid exactly once, the two passes through the store, the mission rows and dots; the event's
// tracks, rewards, dots and the period running out with the panel open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/AllMissionManager.h"
#include "economy/EconomyTemplates.h"
#include "economy/event/SystemEvent.h"
#include "economy/pass/BattlePassRules.h"
#include "economy/pass/SystemBattlePass.h"
#include "economy/store/StoreController.h"
#include "state/currency/CurrencyManager.h"
#include "state/popups/NotificationBonus.h"
#include "state/scenes/MenuController.h"
#include "tests/menu/hub_support.h"

using G = GameManager;
using Rules = BattlePassRules;

namespace {

class PassEventTest : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    LoadShippedTables();
    EconomyTemplates::Register();
    StoreController::MakeAtStartup();
    gk::GameObject::Create("AllMissionManager")->AddComponent<AllMissionManager>();  // counts the missions
    gk::Engine::StepFrames(1);
    G::key_stage = 30;
  }
  void TearDown() override {
    // The flag is static and outlives the test, so it is put back for the next test's startup.
    MenuController::startupDone = false;
    HubTest::TearDown();
  }
  static std::shared_ptr<BattlePassInfo> Pass() { return Rules::Info(); }
  // A missing child gives "(none)", so the comparison fails with a readable message. A child that
  // exists must carry a Text.
  static std::string TextOf(gk::Component* panel, const std::string& path) {
    gk::GameObject* go = Child(panel, path);
    return go != nullptr ? go->GetComponent<gk::Text>()->text : "(none)";
  }
  // The one-reward pop-ups shown under the high layer: their amount lines, oldest first.
  std::vector<std::string> Popups() {
    std::vector<std::string> amounts;
    gk::Transform* high = hub_.Get() != nullptr ? hub_->PointHigh() : Point();
    // A pop-up being destroyed can still hang under its parent until the frame ends, so it is left
    // out of the count.
    for (int i = 0; i < high->childCount(); ++i)
      if (auto* b = high->GetChild(i)->gameObject()->GetComponent<NotificationBonus>();
          b != nullptr && !b->gameObject()->IsDestroying())
        amounts.push_back(b->textNotifice.Get() != nullptr ? b->textNotifice->text : "");
    return amounts;
  }
  gk::TestStore& Store() { return *services.store; }
};

// [SECTION] Experience and levels

TEST_F(PassEventTest, ExperienceToLevel) {
  // Most thresholds are tried with the value just below them: 99 is still level 0 and 100 is level
  // 1, 2999 is level 19 and 3000 is level 20. From 5600 on the level stays at 24, however large
  // the experience, here up to 2000000000.
  struct Case { int exp, level; };
  for (const Case& c : std::vector<Case>{{0, 0}, {99, 0}, {100, 1}, {999, 9}, {1000, 10}, {2999, 19}, {3000, 20},
                                         {5599, 23}, {5600, 24}, {14999, 24}, {15000, 24}, {2000000000, 24}})
    EXPECT_EQ(Rules::LevelFor(c.exp), c.level) << c.exp;

  // A pass pays experience and the level follows from it: the junior pass adds 1000, which is
  // exactly level 10.
  EXPECT_TRUE(Rules::GrantPass(Rules::kJunior));
  EXPECT_EQ(Pass()->expBattlePass, 1000);
  EXPECT_EQ(Pass()->levelBattle, 10);
  EXPECT_FALSE(Rules::GrantPass(Rules::kSenior));  // one pass a season
  EXPECT_EQ(Pass()->unlockPremium, Rules::kJunior);
  EXPECT_EQ(Pass()->expBattlePass, 1000);

  // Puts the season back to its start by hand, since a second pass would otherwise be refused.
  Pass()->unlockPremium = 0, Pass()->levelBattle = 0, Pass()->expBattlePass = 0;
  // The senior pass adds 3000 experience, exactly level 20.
  EXPECT_TRUE(Rules::GrantPass(Rules::kSenior));
  EXPECT_EQ(Pass()->levelBattle, 20);
  Pass()->levelBattle = 22;  // the level never goes down, even when the experience says less
  // AddExp tells whether the level rose. 3001 experience alone would mean level 20, so the held 22
  // stays and the answer is false. The next call brings 103001, which means level 24, and the
  // answer is true.
  EXPECT_FALSE(Rules::AddExp(1));
  EXPECT_EQ(Pass()->levelBattle, 22);
  EXPECT_TRUE(Rules::AddExp(100000));
  EXPECT_EQ(Pass()->levelBattle, 24);
}

TEST_F(PassEventTest, BuyingLevelsUpToTheTopAndWithoutGems) {
  Hub();
  auto* panel = Open<SystemBattlePass>(HubPaths::kBattlePass, &MainController::OnclickBattlePass);
  ASSERT_NE(panel, nullptr);
  // One level below the top, so a single purchase reaches level 24.
  Pass()->levelBattle = 23;
  Pass()->expBattlePass = 4900;
  G::totalGem = 1200;
  Press(panel, "Frame/Board/BtnBuyLevel");
  ASSERT_TRUE(Child(panel, "Frame/Board/QuestionBuy")->activeSelf());
  // The first button only opens the question; gems are taken on Yes, 500 for a level.
  Press(panel, "Frame/Board/QuestionBuy/Box/BtnYes");
  EXPECT_EQ(Pass()->levelBattle, 24);
  // Buying a level lifts the experience to that level's threshold, 5600 for level 24, so that
  // experience and level agree afterwards.
  EXPECT_EQ(Pass()->expBattlePass, 5600);
  EXPECT_EQ(G::totalGem, 700);
  EXPECT_EQ(DataController::GetMissionSpendGemEventByID(0)->progress, 500);  // counted for the event
  EXPECT_FALSE(Child(panel, "Frame/Board/QuestionBuy")->activeSelf());
  EXPECT_EQ(TextOf(panel, "Frame/Board/TextPoint"), Term("UIText/AUI_PointBattlePass") + ": 5600/5000");
  EXPECT_EQ(Child(panel, "Frame/Board/ClipExp")->GetComponent<gk::Image>()->fillAmount, 1.0f);
  EXPECT_NE(Child(panel, "Frame/Board/PosEff")->transform().childCount(), 0);  // the level-up effect

  Press(panel, "Frame/Board/BtnBuyLevel");
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_MaxLevelBattlePass"));
  EXPECT_FALSE(Child(panel, "Frame/Board/QuestionBuy")->activeSelf());
  // The 700 gems left would pay for another level, so only the handler's own check of the top
  // level can stop this call.
  panel->OnclickBuyLevel();  // a queued confirm pays nothing
  EXPECT_EQ(G::totalGem, 700);

  Pass()->levelBattle = 3, Pass()->expBattlePass = 350;
  // One gem under the price. The question still opens, and the shortage shows up only on Yes,
  // which must leave level, experience and gems as they were.
  G::totalGem = 499;
  Press(panel, "Frame/Board/BtnBuyLevel");
  Press(panel, "Frame/Board/QuestionBuy/Box/BtnYes");
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveGem"));
  EXPECT_EQ(Pass()->levelBattle, 3);
  EXPECT_EQ(Pass()->expBattlePass, 350);
  EXPECT_EQ(G::totalGem, 499);
}

// [SECTION] Reward tables

struct Counters {
  int coin, gem, soul, medal, key, raid, craft;
  std::vector<int> cls, upgrade;
  // The values fill the members by position, and the seven counters are all plain ints. A change
  // of order on one side alone still builds but mixes up the counters.
  static Counters Now() {
    return {G::totalCoin, G::totalGem, G::totalSoulStone, G::totalMedal, G::totalKeySummon, G::totalTicketRaid,
            G::totalStoneCraft, G::materialClass, G::materialItemUpgrade};
  }
};

// What each level pays, as a player reads it on the row: counter name and amount.
using Pay = std::vector<std::pair<std::string, int>>;
// Lists only the counters that changed, in a fixed order: coin, gem, soul, medal, key, raid,
// craft, then the two material lists. Expected rows must use that order too, because vectors are
// compared entry by entry: level 4's premium row has to be soul 2, then medal 50. A payment of
// nothing gives an empty list.
Pay Delta(const Counters& a, const Counters& b) {
  Pay d;
  auto add = [&](const std::string& n, int x, int y) {
    if (y != x) d.push_back({n, y - x});
  };
  add("coin", a.coin, b.coin), add("gem", a.gem, b.gem), add("soul", a.soul, b.soul), add("medal", a.medal, b.medal);
  add("key", a.key, b.key), add("raid", a.raid, b.raid), add("craft", a.craft, b.craft);
  // b is read with a's length, so its lists must not be shorter than a's. Counters taken within
  // one test meet this as long as no material list shrinks.
  for (size_t i = 0; i < a.cls.size(); ++i) add("class" + std::to_string(i), a.cls[i], b.cls[i]);
  for (size_t i = 0; i < a.upgrade.size(); ++i) add("upgrade" + std::to_string(i), a.upgrade[i], b.upgrade[i]);
  return d;
}

TEST_F(PassEventTest, EveryLevelPaysItsTableOnceOnEachTrack) {
  // The position in the list is the level, 0 to 24. An empty row is a level without a free reward,
  // where CollectFree must return false and pay nothing.
  const std::vector<Pay> free = {
      {{"raid", 2}}, {{"coin", 1000}}, {{"class0", 5}}, {}, {{"gem", 50}}, {}, {{"upgrade0", 10}}, {{"class1", 5}}, {},
      {{"class2", 5}}, {}, {{"upgrade0", 20}}, {{"class3", 5}}, {}, {{"coin", 5000}}, {}, {{"class4", 5}}, {{"raid", 3}},
      {}, {{"key", 1}}, {}, {}, {}, {}, {{"key", 2}}};
  // The premium track has no empty rows, so its first collect succeeds at each level.
  const std::vector<Pay> premium = {
      {{"soul", 4}}, {{"upgrade0", 20}}, {{"coin", 3000}}, {{"gem", 100}}, {{"soul", 2}, {"medal", 50}},
      {{"upgrade1", 10}}, {{"raid", 4}}, {{"coin", 5000}}, {{"gem", 100}}, {{"medal", 50}, {"craft", 2}},
      {{"key", 2}}, {{"raid", 4}}, {{"coin", 8000}}, {{"gem", 100}}, {{"soul", 2}, {"medal", 50}},
      {{"upgrade1", 20}}, {{"raid", 4}}, {{"coin", 8000}}, {{"key", 2}}, {{"medal", 50}, {"craft", 3}},
      {{"upgrade2", 5}}, {{"raid", 4}}, {{"coin", 10000}}, {{"key", 2}}, {{"soul", 2}, {"medal", 50}}};
  // Level 24 opens every row, and the junior pass is enough for the whole premium track.
  Pass()->unlockPremium = Rules::kJunior;
  Pass()->levelBattle = 24;
  for (int level = 0; level < Rules::kLevels; ++level) {
    const auto k = static_cast<size_t>(level);
    Counters before = Counters::Now();
    EXPECT_EQ(Rules::CollectFree(level, nullptr), !free[k].empty()) << level;
    EXPECT_FALSE(Rules::CollectFree(level, nullptr)) << level;  // a second tap
    EXPECT_EQ(Delta(before, Counters::Now()), free[k]) << "free " << level;
    // A new starting point, so that the free reward just paid does not show up in the premium row.
    before = Counters::Now();
    EXPECT_TRUE(Rules::CollectPremium(level, nullptr)) << level;
    EXPECT_FALSE(Rules::CollectPremium(level, nullptr)) << level;
    EXPECT_EQ(Delta(before, Counters::Now()), premium[k]) << "premium " << level;
  }
}

TEST_F(PassEventTest, TheRowsPayWithTheirPopupsAndTheMedalsHalfASecondLater) {
  Hub();
  auto* panel = Open<SystemBattlePass>(HubPaths::kBattlePass, &MainController::OnclickBattlePass);
  ASSERT_NE(panel, nullptr);
  Pass()->unlockPremium = Rules::kJunior;
  Pass()->levelBattle = 19;
  // The level was written straight into the record after the panel had drawn its rows, so the
  // buttons need a redraw before they can be pressed.
  panel->RedrawLevels();
  const int keys = G::totalKeySummon;
  Press(panel, "Frame/Board/Page0/Level19/BtnCollectNormal");
  EXPECT_EQ(G::totalKeySummon, keys + 1);
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_NE(Popups()[0].find('1'), std::string::npos) << Popups()[0];
  EXPECT_FALSE(Child(panel, "Frame/Board/Page0/Level19/BtnCollectNormal")->GetComponent<gk::Button>()->interactable);
  EXPECT_TRUE(Child(panel, "Frame/Board/Page0/Level19/BtnCollectNormal/Tick")->activeSelf());
  // The button is already switched off. Calling its handler directly shows that the collected
  // reward is refused there too.
  panel->levelBattlePass[19]->OnclickCollectNormal();  // a queued tap
  EXPECT_EQ(G::totalKeySummon, keys + 1);

  gk::Engine::StepSeconds(3);  // the first pop-up is gone
  const int souls = G::totalSoulStone, medals = G::totalMedal;
  // Level 4's premium row pays two things, 2 soul stones and 50 medals. Both counters move on the
  // tap; only the medals' pop-up waits.
  Press(panel, "Frame/Board/Page0/Level4/BtnCollectPremium");
  EXPECT_EQ(G::totalSoulStone, souls + 2);
  EXPECT_EQ(G::totalMedal, medals + 50);  // at once
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_NE(Popups()[0].find('2'), std::string::npos) << Popups()[0];
  // 0.4 seconds is short of the half-second delay, and the further 0.2 brings it to 0.6, past it.
  gk::Engine::StepSeconds(0.4f);
  EXPECT_EQ(Popups().size(), 1u);
  gk::Engine::StepSeconds(0.2f);
  ASSERT_EQ(Popups().size(), 2u);
  EXPECT_NE(Popups()[1].find("50"), std::string::npos) << Popups()[1];
}

TEST_F(PassEventTest, TheDotsWithoutAPassAndWithEachPass) {
  // What each dot must show once ordinary missions are done and the free rewards of levels 0 to 3
  // are taken. Without a pass nothing is left to collect on the levels, while with either pass the
  // premium rewards of the same levels are still open.
  struct Case { int pass; bool levels, daily, weekly; };
  for (const Case& c : std::vector<Case>{{Rules::kNone, false, true, true}, {Rules::kJunior, true, true, true},
                                         {Rules::kSenior, true, true, true}}) {
    Pass()->unlockPremium = c.pass;
    Pass()->levelBattle = 3;  // levels 0-2 taken on the free track, level 3 has no free reward
    for (int level = 0; level <= 3; ++level) DataController::GetInfoRewardByID(level)->collectNormal = 1;
    // Mission records are shared between the rounds, so the progress written by the last pass has
    // to be wiped first.
    for (int id = 0; id < Rules::kMissions; ++id) DataController::GetMissionDailyBattleById(id)->progress = 0;
    EXPECT_EQ(Rules::DotLevels(), c.levels) << c.pass;
    // Only senior-only missions reached: their dots need the senior pass.
    DataController::GetMissionDailyBattleById(5)->progress = 1000;
    DataController::GetMissionDailyBattleById(13)->progress = 10;
    EXPECT_EQ(Rules::DotDaily(), c.pass == Rules::kSenior) << c.pass;
    EXPECT_EQ(Rules::DotWeekly(), c.pass == Rules::kSenior) << c.pass;
    // Missions 2 and 9 are open to everyone, so from here on the daily and weekly dots light up
    // even without a pass.
    DataController::GetMissionDailyBattleById(2)->progress = 3;
    DataController::GetMissionDailyBattleById(9)->progress = 5000;
    EXPECT_EQ(Rules::DotDaily(), c.daily) << c.pass;
    EXPECT_EQ(Rules::DotWeekly(), c.weekly) << c.pass;
  }
  // Only the free track can light the dot here: level 4 pays 50 gems that nobody has taken yet.
  Pass()->unlockPremium = Rules::kNone;
  Pass()->levelBattle = 4;  // level 4's free reward is open
  EXPECT_TRUE(Rules::DotLevels());
}

// [SECTION] The passes through the store, and the missions

TEST_F(PassEventTest, TheJuniorPassThroughTheStoreIsGrantedOnceAndHidesTheOffer) {
  Hub();
  auto* panel = Open<SystemBattlePass>(HubPaths::kBattlePass, &MainController::OnclickBattlePass);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Child(panel, "Frame/Board/Page0/LockPremium")->activeSelf());
  // A season lasts 604800 seconds, which is 168 hours. The text counts in hours, not days, and
  // stands just under the full time.
  EXPECT_EQ(TextOf(panel, "Frame/Board/TextTimeEvent"), "167:59:59");
  Press(panel, "Frame/Board/BtnBuyPackPass");
  EXPECT_EQ(TextOf(panel, "Frame/Board/PackagePass/Junior/BtnBuy/Price"), "$4.99");
  Press(panel, "Frame/Board/PackagePass/Junior/BtnBuy");
  EXPECT_EQ(Store().purchases, std::vector<std::string>{"gridkeep.pass.junior"});
  // The press only starts the purchase. The pass is granted when the store reports it completed,
  // so nothing may change before that.
  EXPECT_EQ(Pass()->unlockPremium, 0);
  Store().FireCompleted("gridkeep.pass.junior", "j1");
  EXPECT_EQ(Pass()->unlockPremium, Rules::kJunior);
  EXPECT_EQ(Pass()->levelBattle, 10);
  EXPECT_FALSE(Child(panel, "Frame/Board/PackagePass")->activeSelf());
  EXPECT_FALSE(Child(panel, "Frame/Board/BtnBuyPackPass")->activeSelf());  // no senior offer this season
  EXPECT_FALSE(Child(panel, "Frame/Board/Page0/LockPremium")->activeSelf());
  // The pass has brought the player to level 10, so premium row 10 can be collected and row 11
  // cannot yet.
  EXPECT_TRUE(Child(panel, "Frame/Board/Page0/Level10/BtnCollectPremium")->GetComponent<gk::Button>()->interactable);
  EXPECT_FALSE(Child(panel, "Frame/Board/Page0/Level11/BtnCollectPremium")->GetComponent<gk::Button>()->interactable);
  EXPECT_TRUE(Shown(panel->pointRed[0]));
  Store().FireCompleted("gridkeep.pass.junior", "j1");  // the same notice again
  gk::Engine::StepFrames(2);
  // This notice has a new id and another product, so it is the rule of one pass a season that
  // turns it away. Had it been granted, the experience would be 4000 and not 1000.
  Store().FireCompleted("gridkeep.pass.senior", "s1");  // a pass while one is held
  EXPECT_EQ(Pass()->unlockPremium, Rules::kJunior);
  EXPECT_EQ(Pass()->expBattlePass, 1000);
}

TEST_F(PassEventTest, APassLeftUnfinishedIsGrantedOnceOnTheTitle) {
  Pass()->levelBattle = 2, Pass()->expBattlePass = 250;
  // The purchases are queued before the title opens, so the startup has to find and finish them
  // itself.
  Store().unfinished = {{"gridkeep.pass.senior", "s9"}, {"gridkeep.pass.junior", "j9"}};
  Title();
  gk::Engine::StepFrames(3);
  EXPECT_EQ(Pass()->unlockPremium, Rules::kSenior);  // the second pass of the season grants nothing
  // 250 + 3000 from the senior pass, which is level 20. The junior pass would have made it 4250.
  EXPECT_EQ(Pass()->expBattlePass, 3250);
  EXPECT_EQ(Pass()->levelBattle, 20);
  // The junior purchase granted nothing, yet its id is recorded as well, in the order the store
  // gave them.
  EXPECT_EQ(StoreController::GrantedIds(), (std::vector<std::string>{"s9", "j9"}));
}

TEST_F(PassEventTest, MissionsCollectOnceAndSeniorRowsWaitForTheSeniorPass) {
  Hub();
  auto* panel = Open<SystemBattlePass>(HubPaths::kBattlePass, &MainController::OnclickBattlePass);
  ASSERT_NE(panel, nullptr);
  DataController::GetMissionDailyBattleById(0)->progress = 1;
  DataController::GetMissionDailyBattleById(5)->progress = 1000;
  // The progress was written behind the open panel, so the rows are drawn again before they are
  // read.
  panel->dailyBattlePass->SetMission();
  // Mission 5 has reached its goal of 1000 but belongs to the senior pass, so its row shows the
  // lock where the receive button would be.
  EXPECT_TRUE(Child(panel, "Frame/Board/Page1/Quest5/BtnLock")->activeSelf());
  EXPECT_FALSE(Child(panel, "Frame/Board/Page1/Quest5/BtnReceive")->activeSelf());
  EXPECT_EQ(TextOf(panel, "Frame/Board/Page1/Quest5/TextProgress"), "1000/1000");
  EXPECT_EQ(TextOf(panel, "Frame/Board/Page1/Quest0/TextDesMission"), Term("Mission/Des_BattlePass_0"));
  panel->OnclickBtnAll(1);
  Press(panel, "Frame/Board/Page1/Quest0/BtnReceive");
  // The reward is 60 experience. A second payment would show 120 below.
  panel->dailyBattlePass->questBattlePass[0]->OnclickReceive();  // a queued tap
  EXPECT_EQ(Pass()->expBattlePass, 60);
  // Missions 12, 13 and 14 count collected missions, so the one collect moves each of them by one
  // and the queued tap by none.
  for (int id : {12, 13, 14}) EXPECT_EQ(DataController::GetMissionDailyBattleById(id)->progress, 1) << id;
  EXPECT_TRUE(Child(panel, "Frame/Board/Page1/Quest0/Received")->activeSelf());
  // The rule itself refuses the senior mission, so the lock on the row is not all that holds it
  // back.
  EXPECT_FALSE(Rules::CollectMission(5));
  EXPECT_EQ(TextOf(panel, "Frame/Board/TextPoint"), Term("UIText/AUI_PointBattlePass") + ": 60/100");
}

TEST_F(PassEventTest, ClosingAfterTheSeasonRanOutStartsANewSeason) {
  Hub();
  // Pass, level, experience and a taken reward are all set to something other than zero, so that
  // each one shows whether the new season cleared it.
  Pass()->unlockPremium = Rules::kSenior, Pass()->levelBattle = 12, Pass()->expBattlePass = 1700;
  DataController::GetInfoRewardByID(2)->collectPremium = 1;
  auto* panel = Open<SystemBattlePass>(HubPaths::kBattlePass, &MainController::OnclickBattlePass);
  ASSERT_NE(panel, nullptr);
  // Moves the clock by the full 604800 seconds of a season while the panel stays open.
  gk::TrustedClock::SetNowForTests(hubtest::Noon() + gk::TimeSpan::FromSeconds(604800));
  gk::Engine::StepSeconds(1.1f);
  EXPECT_EQ(TextOf(panel, "Frame/Board/TextTimeEvent"), "000:00:00");  // never negative
  Press(panel, "Frame/Board/BtnBack");
  // Gives the panel time to close before the hub is asked whether it is still open.
  gk::Engine::StepSeconds(0.5f);
  EXPECT_EQ(hub_->OpenScreenAt(HubPaths::kBattlePass), nullptr);
  EXPECT_EQ(Pass()->unlockPremium, 0);
  EXPECT_EQ(Pass()->levelBattle, 0);
  EXPECT_EQ(Pass()->expBattlePass, 0);
  EXPECT_EQ(DataController::GetInfoRewardByID(2)->collectPremium, 0);
}

// [SECTION] The monthly event

TEST_F(PassEventTest, SpendingEightThousandGemsAtOnceOpensGoalsZeroAndOne) {
  // More than the spend needs, so the purchase goes through. The 8000 gems reach the event's list
  // through the mission hub made in SetUp.
  G::totalGem = 9000;
  ASSERT_TRUE(CurrencyManager::checkGem(8000));
  // The gem goals are 3000, 8000, 17000 and 30000. 8000 passes the first and exactly meets the
  // second, so reaching a goal is enough.
  EXPECT_TRUE(EventRewards::Ready(1, 0));
  EXPECT_TRUE(EventRewards::Ready(1, 1));
  EXPECT_FALSE(EventRewards::Ready(1, 2));
  EXPECT_TRUE(EventRewards::Dot(1));
  EXPECT_FALSE(EventRewards::Dot(0));
}

TEST_F(PassEventTest, EachTrackPaysItsRowOnce) {
  using C = std::vector<std::pair<int*, int>>;
  // Read as table[track][goal], each entry being the counter that is paid and the amount. Track 0,
  // goal 0 pays 100 medals and 2 talent points.
  const std::vector<std::vector<C>> table = {
      {{{&G::totalMedal, 100}, {&G::totalPointTalent, 2}}, {{&G::totalMedal, 200}, {&G::totalPointTalent, 3}},
       {{&G::totalMedal, 300}, {&G::totalPointTalent, 5}}, {{&G::totalStoneCraft, 5}}},
      {{{&G::totalStoneCraft, 1}, {&G::totalTicketRaid, 5}, {&G::totalBookSkills, 1}},
       {{&G::totalStoneCraft, 2}, {&G::totalTicketRaid, 10}, {&G::totalBookSkills, 2}},
       {{&G::totalStoneCraft, 4}, {&G::totalTicketRaid, 15}, {&G::totalBookSkills, 3}},
       {{&G::totalStoneCraft, 8}, {&G::totalTicketRaid, 25}}},
      {{{&G::totalCoin, 8000}}, {{&G::totalCoin, 15000}, {&G::totalKeySummon, 2}, {&G::totalStoneCraft, 1}},
       {{&G::totalCoin, 30000}, {&G::totalKeySummon, 3}, {&G::totalStoneCraft, 1}},
       {{&G::totalKeySummon, 5}, {&G::totalStoneCraft, 3}}},
      {{{&G::totalGem, 200}, {&G::totalTicketLuckyWheel, 2}}, {{&G::totalGem, 300}, {&G::totalTicketLuckyWheel, 3}},
       {{&G::totalGem, 500}, {&G::totalTicketLuckyWheel, 5}}, {{&G::totalSoulStone, 5}, {&G::totalKeySummon, 10}}}};
  const std::vector<std::vector<int>> targets = {{40, 80, 120, 200}, {3000, 8000, 17000, 30000}, {50, 100, 150, 200},
                                                 {25, 50, 75, 125}};
  // Only counters listed here are watched, so a reward of a new kind has to be added here as well
  // or its payment goes unseen.
  int* all[] = {&G::totalMedal, &G::totalPointTalent, &G::totalStoneCraft, &G::totalTicketRaid, &G::totalBookSkills,
                &G::totalCoin, &G::totalKeySummon, &G::totalGem, &G::totalTicketLuckyWheel, &G::totalSoulStone};
  for (int track = 0; track < 4; ++track) {
    for (int goal = 0; goal < 4; ++goal) {
      const int t = targets[static_cast<size_t>(track)][static_cast<size_t>(goal)];
      EXPECT_EQ(EventRewards::Target(track, goal), t);
      auto& list = EventRewards::List(track);
      // One short of the goal must be refused; the exact number further down must pay.
      list[static_cast<size_t>(goal)]->progress = t - 1;
      EXPECT_FALSE(EventRewards::Collect(track, goal));
      list[static_cast<size_t>(goal)]->progress = t;
      std::vector<int> before;
      for (int* c : all) before.push_back(*c);
      EXPECT_TRUE(EventRewards::Collect(track, goal));
      EXPECT_FALSE(EventRewards::Collect(track, goal));  // a double tap
      C paid;
      for (size_t i = 0; i < before.size(); ++i)
        if (*all[i] != before[i]) paid.push_back({all[i], *all[i] - before[i]});
      C expected = table[static_cast<size_t>(track)][static_cast<size_t>(goal)];
      // The payments were gathered in the order of all, which differs from the order in the table.
      // Sorting both by the counter's address makes them comparable.
      std::sort(expected.begin(), expected.end());
      std::sort(paid.begin(), paid.end());
      EXPECT_EQ(paid, expected) << track << " " << goal;
    }
  }
}

TEST_F(PassEventTest, TheArenaTabReadsItsOwnListAndTargets) {
  Hub();
  // Arena goal 0 is met exactly, 25 of 25, while pub goal 1 is one short, 79 of 80. So only the
  // arena tab may show its dot, and a tab that read the wrong list would show at once.
  DataController::GetMissionArenaEventByID(0)->progress = 25;
  DataController::GetMissionPubEventByID(1)->progress = 79;
  auto* panel = Open<SystemEvent>(HubPaths::kEvent, &MainController::OnclickEvent);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown(panel->pointRedMonthly[3]));
  EXPECT_FALSE(Shown(panel->pointRedMonthly[0]));
  EXPECT_EQ(TextOf(panel, "Frame/Board/Page0/Goal1/TextProgress"), "79/80");
  EXPECT_TRUE(Child(panel, "Frame/Board/Page0")->activeSelf());
  EXPECT_FALSE(Child(panel, "Frame/Board/Page3")->activeSelf());
  panel->OnclickBtnMonthlyAll(3);
  gk::Engine::StepFrames(1);
  // Goal 3 keeps its own progress of 0; the 25 written above belongs to goal 0 alone.
  EXPECT_EQ(TextOf(panel, "Frame/Board/Page3/Goal3/TextProgress"), "0/125");
  EXPECT_EQ(TextOf(panel, "Frame/Board/Page3/Goal0/TextDesMission"), gk::Localization::Format("Event/Event_CompleteArenaQuest", {"25"}));
  const int gems = G::totalGem;
  Press(panel, "Frame/Board/Page3/Goal0/BtnReceive");
  EXPECT_EQ(G::totalGem, gems + 200);
  EXPECT_FALSE(Child(panel, "Frame/Board/Page3/Goal0/BtnReceive")->activeSelf());
  EXPECT_TRUE(Child(panel, "Frame/Board/Page3/Goal0/Received")->activeSelf());
  // The other three arena goals are still at zero, so taking the only finished one puts the tab's
  // dot out.
  EXPECT_FALSE(Shown(panel->pointRedMonthly[3]));
  EXPECT_EQ(TextOf(panel, "Frame/Board/TextTimeEvent"),
            Term("Event/Event_TimeEndIn") + ": <color=#5BFF00>719:59:59</color>");
}

TEST_F(PassEventTest, ThePeriodPassingZeroWithThePanelOpenClearsTheListsAndCloses) {
  Hub();
  // Fills all three fields of every entry, so that a field left out of the clearing is noticed.
  for (int track = 0; track < 4; ++track)
    for (auto& m : EventRewards::List(track)) m->progress = 10000, m->starMission = 1, m->receive = 1;
  auto* panel = Open<SystemEvent>(HubPaths::kEvent, &MainController::OnclickEvent);
  ASSERT_NE(panel, nullptr);
  // Puts the countdown at its end, so the next second takes it below zero while the panel is open.
  panel->timeSession = 0;
  gk::Engine::StepSeconds(1.0f);
  for (int track = 0; track < 4; ++track)
    for (auto& m : EventRewards::List(track)) {
      EXPECT_EQ(m->progress, 0);
      EXPECT_EQ(m->starMission, 0);
      EXPECT_EQ(m->receive, 0);
    }
  // The new period starts at the test clock's current time, which is noon.
  EXPECT_EQ(G::saveTimeEventMonthly, hubtest::Noon().ToBinaryText());
  // Closing takes a moment longer than the clearing, so the hub is asked only after a short wait.
  gk::Engine::StepSeconds(0.3f);
  EXPECT_EQ(hub_->OpenScreenAt(HubPaths::kEvent), nullptr);
}

}  // namespace
