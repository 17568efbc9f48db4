// The tavern opened from the hub: the task row, the chain of eight tasks, the chests along the bar,
// paid plainly or doubled by the "pub_chest" video exactly once, and the day's reset.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "economy/pub/PubTemplates.h"
#include "economy/pub/SystemPub.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Widgets.h"
#include "state/events/EventKeys.h"
#include "tests/economy/quests/quest_support.h"

namespace {

using questtest::QuestTest;

// Drives the tavern through its own click handlers, but writes the task record directly so that a
// test can start at any point of the chain. In that record starMission counts the tasks finished
// today and decides which chests are earned, while progress counts toward the task now shown.
class Tavern : public QuestTest {
 protected:
  SystemPub* OpenPub() { return Open<SystemPub>(&MainController::OnclickPub, HubPaths::kPub); }
  static MissionMain& Task() { return *DataController::GetMissionPubById(0); }
  // A missing image reads as not clickable. A chest that has one must also carry a Button, since
  // the component is used without a check.
  static bool Clickable(SystemPub* p, int chest) {
    gk::Image* img = p->bonusDailyMission[static_cast<size_t>(chest)].Get();
    return img != nullptr && img->GetComponent<gk::Button>()->interactable;
  }
  // Tells an unearned chest from a taken one: the first has a darkened tint, the second is drawn
  // grey. The image must exist, because it is dereferenced directly.
  static bool Dim(SystemPub* p, int chest) {
    gk::Image* img = p->bonusDailyMission[static_cast<size_t>(chest)].Get();
    return img->color.r < 0.8f && !img->IsGrey();
  }
  // The tavern with chest 0 earned, its dialog open and its video asked for.
  SystemPub* OpenAskingChestZero() {
    // One finished task is enough to earn chest 0, and it is set before opening so that the panel
    // starts with the chest earned.
    Task().starMission = 1;
    SystemPub* p = OpenPub();
    if (p == nullptr) return nullptr;
    p->OnclickReceiveBonusChest(0);
    p->OnclickCollectDouble();
    return p;
  }
  // Finishes the open task: its count to the target, then the collect button.
  static void FinishTask(SystemPub* p) {
    // The target is read anew on each call, because collecting draws the next kind and kinds
    // differ in their targets. Writing the record does not redraw anything, so SetTask has to run
    // before the collect button is checked.
    Task().progress = SystemPub::Target();
    p->SetTask();
    // A failed ASSERT returns from this helper only; the calling test carries on with its next
    // line.
    ASSERT_TRUE(Active(p->btnReceive));
    p->OnclickReceive();
    gk::Engine::StepFrames(1);
  }
};

TEST_F(Tavern, TheTaskRowShowsItsKindCountAndTitle) {
  EXPECT_STREQ(PubTemplates::kSystemPub, HubPaths::kPub);
  // The kind selects both the description key, Des_PubMission_6, and the target, so a count of 40
  // gives 40/100 and a bar filled to 0.4.
  GameManager::idMissionDaily = 6;  // kills, target 100
  Task().progress = 40;
  SystemPub* p = OpenPub();
  ASSERT_NE(p, nullptr);
  // The title numbers the task in hand, starMission + 1, so with none finished it reads 1/8.
  EXPECT_EQ(TextOf(p->textTitle), gk::Localization::Get("UIText/Main_Button_PubQuest") + " (1/8)");
  EXPECT_EQ(TextOf(p->textDesMission), gk::Localization::Get("Mission/Des_PubMission_6"));
  EXPECT_EQ(TextOf(p->textProgress), "40/100");
  EXPECT_FLOAT_EQ(p->clipProgress->fillAmount, 0.4f);
  EXPECT_FALSE(Active(p->btnReceive));
  const int gems = GameManager::totalGem;
  p->OnclickReceive();  // below the target: nothing
  EXPECT_EQ(GameManager::totalGem, gems);
  EXPECT_EQ(Task().starMission, 0);
}

TEST_F(Tavern, FourTasksOpenTwoChestsAndTheEighthClosesTheChainAndOpensTheLast) {
  SystemPub* p = OpenPub();
  ASSERT_NE(p, nullptr);
  std::vector<std::string> heard;
  for (const char* key : {EventKeys::kMissionPubFestival, EventKeys::kMissionPubEvent})
    EventManager::RegisterListener(key, this, "record", [&heard, key](const EventParam& e) {
      // Each entry joins the key, data and data2 with spaces. An event with an empty data2
      // therefore ends in a space, as the festival entry checked below does.
      heard.push_back(std::string(key) + " " + e.data.ToString() + " " + e.data2.ToString());
    });
  const int gems = GameManager::totalGem;
  for (int i = 0; i < 4; ++i) FinishTask(p);
  // Every task pays 25 gems whatever its kind, so four give 100 and the full chain of eight gives
  // 200.
  EXPECT_EQ(GameManager::totalGem - gems, 100);
  EXPECT_EQ(Task().starMission, 4);
  EXPECT_EQ(Task().progress, 0);
  EXPECT_TRUE(Clickable(p, 0));
  EXPECT_TRUE(Clickable(p, 1));
  EXPECT_FALSE(Clickable(p, 2));
  EXPECT_TRUE(Dim(p, 2));
  EXPECT_TRUE(Active(p->lightBonus[1]));
  EXPECT_FALSE(Active(p->lightBonus[2]));
  // The bar along the chests measures finished tasks against the whole chain: 4 of 8 is 0.5.
  EXPECT_FLOAT_EQ(p->clipBonusDailyMission->fillAmount, 0.5f);
  EXPECT_EQ(TextOf(p->textTitle), gk::Localization::Get("UIText/Main_Button_PubQuest") + " (5/8)");
  // Five events a task times four tasks makes 20. Within the first task, index 0 is the festival
  // and indexes 1 to 4 are the event rows, so heard[4] is the last of them, with data 3.
  ASSERT_EQ(heard.size(), 20u) << "each task: the festival once, the four event rows";
  EXPECT_EQ(heard[0], "MissionPubFestival 1 ");
  EXPECT_EQ(heard[4], "MissionPubEvent 3 1");

  for (int i = 0; i < 4; ++i) FinishTask(p);
  // With eight finished, starMission + 1 would read 9/8; the title stays at the last task instead.
  EXPECT_EQ(TextOf(p->textTitle), gk::Localization::Get("UIText/Main_Button_PubQuest") + " (8/8)");
  EXPECT_FALSE(Active(p->btnReceive));
  EXPECT_FALSE(TextShown(p->textProgress));
  EXPECT_TRUE(Clickable(p, 3));
  EXPECT_FLOAT_EQ(p->clipBonusDailyMission->fillAmount, 1.0f);
  // The chain is closed for the day, whatever the count.
  Task().progress = 1000;
  p->OnclickReceive();
  EXPECT_EQ(Task().starMission, 8);
  EXPECT_EQ(GameManager::totalGem - gems, 200);
}

TEST_F(Tavern, ChestsPayTheirAmountPlainlyOrDoubledByTheVideoOnce) {
  struct Case {
    const char* name;
    int chest;
    bool video;
    int coins, gems;
  };
  // All cases run on one open panel, so each chest appears once: a taken chest cannot serve a
  // second case. The amounts are the expected gains, not the chest contents. Chest 0 holds 1500
  // coins and chest 3 holds 100 gems, hence 3000 and 200 when doubled.
  const Case cases[] = {
      {"chest 2 plainly", 2, false, 4000, 0},
      {"chest 3 doubled", 3, true, 0, 200},
      {"chest 0 doubled", 0, true, 3000, 0},
      {"chest 1 plainly", 1, false, 2500, 0},
  };
  Task().starMission = 8;
  SystemPub* p = OpenPub();
  ASSERT_NE(p, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int coins = GameManager::totalCoin, gems = GameManager::totalGem;
    ASSERT_TRUE(Clickable(p, c.chest));
    p->OnclickReceiveBonusChest(c.chest);
    ASSERT_TRUE(Active(p->systemCollect));
    // The dialog shows the plain amount even when the video will double it: chest 3 reads 100 and
    // then pays 200.
    EXPECT_EQ(TextOf(p->textBonus), std::to_string(p->number[static_cast<size_t>(c.chest)]));
    if (c.video) {
      p->OnclickCollectDouble();
      EXPECT_TRUE(Active(p->systemCollect)) << "the dialog waits for the video";
      services.ads->FireRewarded("pub_chest");
      services.ads->FireRewardedClosed();
      services.ads->FireRewarded("pub_chest");  // a second reward for the same request
      p->WatchVideoSuccess();                    // or a stray call: nothing more
    } else {
      // The second press must find the chest already taken, or the plain amount would be paid
      // twice.
      p->OnclickCollectNormal();
      p->OnclickCollectNormal();
    }
    gk::Engine::StepFrames(1);
    EXPECT_EQ(GameManager::totalCoin - coins, c.coins);
    EXPECT_EQ(GameManager::totalGem - gems, c.gems);
    EXPECT_FALSE(Active(p->systemCollect));
    EXPECT_EQ(GameManager::bonusDailyMission[static_cast<size_t>(c.chest)], 1);
    EXPECT_FALSE(Clickable(p, c.chest));
    EXPECT_TRUE(p->bonusDailyMission[static_cast<size_t>(c.chest)]->IsGrey());
    p->OnclickReceiveBonusChest(c.chest);  // taken: no dialog
    EXPECT_FALSE(Active(p->systemCollect));
  }
}

TEST_F(Tavern, ASkippedVideoLeavesTheChestUntakenAndALateRewardAfterAPlainTakePaysNothing) {
  const int coins = GameManager::totalCoin;
  SystemPub* p = OpenAskingChestZero();
  ASSERT_NE(p, nullptr);
  // A skipped video is one that closes with no reward fired before it. The wait that follows gives
  // a delayed payment time to show up before the totals are compared.
  services.ads->FireRewardedClosed();  // skipped
  gk::Engine::StepSeconds(1.5f);
  EXPECT_EQ(GameManager::totalCoin, coins);
  EXPECT_EQ(GameManager::bonusDailyMission[0], 0);
  EXPECT_TRUE(Active(p->systemCollect)) << "the dialog stays open";

  p->OnclickCollectDouble();
  // The plain take settles the chest at 1500 coins, so the reward still on its way has nothing
  // left to double. Paying it as well would push the gain past 1500.
  p->OnclickCollectNormal();  // taken plainly while the video plays
  services.ads->FireRewarded("pub_chest");
  gk::Engine::StepFrames(1);
  EXPECT_EQ(GameManager::totalCoin - coins, 1500);
  EXPECT_EQ(GameManager::bonusDailyMission[0], 1);
}

TEST_F(Tavern, NoVideoReadyTellsAndPaysNothing) {
  // This has to be set before the helper runs, since the helper itself presses the double button.
  services.ads->rewardedAvailable = false;
  const int coins = GameManager::totalCoin;
  SystemPub* p = OpenAskingChestZero();
  ASSERT_NE(p, nullptr);
  gk::Engine::StepFrames(1);
  EXPECT_EQ(GameManager::totalCoin, coins);
  EXPECT_TRUE(Active(p->systemCollect));
  EXPECT_NE(gk::GameObject::Find("NotificeToast"), nullptr);
}

TEST_F(Tavern, ANewDayClearsEarnedChestsUnpaidAndOpensTheChainAgain) {
  GameManager::idMissionDaily = 7;
  Task().starMission = 5;  // chests 0-2 earned
  Task().progress = 2;
  // Chest 0 is marked as taken while chests 1 and 2 are earned but not collected, so the reset
  // meets both states. The unchanged totals further down show that the uncollected ones are
  // dropped without payment.
  GameManager::bonusDailyMission = {1, 0, 0, 0};
  const int coins = GameManager::totalCoin, gems = GameManager::totalGem;
  // 86400 seconds are one full day, so the clock lands on noon of the next day before the tavern
  // is opened again.
  gk::TrustedClock::SetNowForTests(hubtest::Noon().AddSeconds(86400));
  Leave();
  SystemPub* p = OpenPub();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(GameManager::totalCoin, coins);
  EXPECT_EQ(GameManager::totalGem, gems);
  EXPECT_EQ(Task().starMission, 0);
  EXPECT_EQ(Task().progress, 0);
  EXPECT_EQ(GameManager::idMissionDaily, 7) << "the kind stays";
  for (int i = 0; i < SystemPub::kChests; ++i) {
    EXPECT_EQ(GameManager::bonusDailyMission[static_cast<size_t>(i)], 0);
    // The taken flags are zero again, so the chests are closed here because no task is finished,
    // not because they were collected.
    EXPECT_FALSE(Clickable(p, i));
  }
  EXPECT_EQ(TextOf(p->textTitle), gk::Localization::Get("UIText/Main_Button_PubQuest") + " (1/8)");
}

TEST_F(Tavern, AKindDrawnAgainStartsFromZeroAndClosingRecomputesTheHubDot) {
  // Scripting the draw makes the new task the same kind as the old one. A reset that relied on the
  // kind changing would leave the old count in place, and the new task would already be complete.
  gk::Random::ScriptForTest({6.0f});  // the next draw is 6 again
  GameManager::idMissionDaily = 6;
  SystemPub* p = OpenPub();
  ASSERT_NE(p, nullptr);
  FinishTask(p);
  const int kind = GameManager::idMissionDaily;
  EXPECT_EQ(Task().progress, 0);
  EXPECT_EQ(TextOf(p->textProgress), "0/" + std::to_string(GameManager::maxprogressPub[static_cast<size_t>(kind)]));
  // The count is written without redrawing the panel, leaving a finished task uncollected when the
  // tavern closes, so the hub has something to show its dot for.
  Task().progress = SystemPub::Target();
  p->OnclickClose();
  gk::Engine::StepFrames(1);
  EXPECT_TRUE(Shown(hub_->pointRedPub));
  EXPECT_EQ(hub_->OpenScreenAt(HubPaths::kPub), nullptr);
}

}  // namespace

namespace {

TEST_F(Tavern, AChestPaidAtTheTopOfTheCoinsStopsThereInsteadOfWrapping) {
  // Both totals start closer to the int maximum than the payment they receive: 100 short for 1500
  // coins and 10 short for 25 gems. A plain addition would overflow, so the sums must stop at the
  // maximum.
  GameManager::totalCoin = std::numeric_limits<int>::max() - 100;
  GameManager::totalGem = std::numeric_limits<int>::max() - 10;
  Task().starMission = 1;
  GameManager::idMissionDaily = 5;
  // A count of 1 completes this kind, so the collect press below really pays.
  Task().progress = 1;
  SystemPub* p = OpenPub();
  ASSERT_NE(p, nullptr);
  p->OnclickReceive();  // 25 gems
  p->OnclickReceiveBonusChest(0);
  p->OnclickCollectNormal();
  EXPECT_EQ(GameManager::totalCoin, std::numeric_limits<int>::max());
  EXPECT_EQ(GameManager::totalGem, std::numeric_limits<int>::max());
  EXPECT_EQ(GameManager::bonusDailyMission[0], 1);
}

}  // namespace
