// The daily calendar: both cycles' boxes taken plainly and doubled by the video, hero unlocks and
// souls, boxes that are not open, the hub's day reset opening one box per hub day and ending a cycle.
#include <gtest/gtest.h>

#include <functional>

#include "economy/daily/DailyReward.h"
#include "platform/core/Log.h"
#include "platform/services/TestServices.h"
#include "state/records/HeroInfo.h"
#include "tests/economy/daily/rewards_support.h"

namespace {

// Take follows the player's path through the calendar: press a box, get the question, then collect
// plainly or through the video. Boxes are counted from 0 in the calls and from 1 in the case
// tables, hence the c.box - 1 in the tests.
class DailyRewardTest : public rewardtest::RewardsTest {
 protected:
  DailyReward* OpenCalendar(bool loop) {
    return Open<DailyReward>(loop ? HubPaths::kDailyRewardLoop : HubPaths::kDailyReward);
  }
  static std::shared_ptr<HeroInfo> Hero(int c, int k, int t) { return DataController::GetInfoHeroByType(c, k, t); }
  // Takes the box the calendar asks about, plainly or through a watched video.
  void Take(DailyReward* d, int box, bool loop, bool doubled) {
    // Each cycle has its own press handler, but both lead to the same question and the same two
    // collect buttons.
    loop ? d->OnclickCollectLoop(box) : d->OnclickCollect(box);
    ASSERT_TRUE(Active(d->questionCollect));
    if (!doubled) return d->OnclickCollectNormal();
    d->OnclickCollectDouble();
    ASSERT_EQ(services.ads->rewardedShown.back(), "daily_gift");
    services.ads->FireRewarded("daily_gift");
  }
  // One day's reset in the hub, as if the player opened it on a new day.
  static void NewHubDay(MainController* hub) {
    // The result stays within 1 to 365 and differs from the day before the call: 1 gives 3, and
    // 364 gives 1.
    GameManager::saveDay = (GameManager::saveDay + 1) % 365 + 1;
    hub->RefreshNewDay();
  }
};

using Read = std::function<int()>;
// The tables hold functions rather than values, because the same total has to be read before and
// after a box is taken.
int Gems() { return GameManager::totalGem; }
int Coins() { return GameManager::totalCoin; }
int Books() { return GameManager::totalBookSkills; }
int Talent() { return GameManager::totalPointTalent; }
Read LevelUp(int k) { return [k] { return GameManager::materialLevelUp[static_cast<size_t>(k)]; }; }
Read ItemUpgrade(int k) { return [k] { return GameManager::materialItemUpgrade[static_cast<size_t>(k)]; }; }
// Looks the hero up on each call, so it reads the record as it is at that moment.
Read Souls(int c, int k, int t) { return [=] { return DataController::GetInfoHeroByType(c, k, t)->soul; }; }

TEST_F(DailyRewardTest, EveryBoxOfBothCyclesPaysItsAmountPlainOrDoubled) {
  // Boxes 10, 15 and 20 of the first cycle are left out, as they give heroes and have their own
  // test. The doubled column is the whole payment, not the extra: box 4 pays 2000 coins, or 4000
  // with the video.
  const struct {
    bool loop;
    int box;  // 1..20
    Read read;
    int plain, doubled, code;
  } cases[] = {
      {false, 1, Gems, 200, 400, 1},           {false, 2, LevelUp(0), 5, 10, 9},   {false, 3, Books, 1, 2, 12},
      {false, 4, Coins, 2000, 4000, 0},        {false, 5, Souls(5, 0, 2), 5, 10, 20}, {false, 6, Gems, 300, 600, 1},
      {false, 7, LevelUp(1), 5, 10, 9},        {false, 8, Books, 1, 2, 12},        {false, 9, Coins, 5000, 10000, 0},
      {false, 11, Gems, 400, 800, 1},          {false, 12, LevelUp(2), 5, 10, 9},  {false, 13, Books, 1, 2, 12},
      {false, 14, Coins, 10000, 20000, 0},     {false, 16, Gems, 500, 1000, 1},    {false, 17, LevelUp(3), 5, 10, 9},
      {false, 18, Books, 2, 4, 12},            {false, 19, Coins, 15000, 30000, 0},
      {true, 1, Gems, 50, 100, 1},             {true, 2, Coins, 2000, 4000, 0},    {true, 3, Gems, 100, 200, 1},
      {true, 4, ItemUpgrade(0), 10, 20, 10},   {true, 5, Talent, 2, 4, 7},         {true, 6, Gems, 50, 100, 1},
      {true, 7, Coins, 4000, 8000, 0},         {true, 8, Gems, 150, 300, 1},       {true, 9, ItemUpgrade(1), 10, 20, 10},
      {true, 10, Talent, 3, 6, 7},             {true, 11, Gems, 50, 100, 1},       {true, 12, Coins, 7000, 14000, 0},
      {true, 13, Gems, 200, 400, 1},           {true, 14, ItemUpgrade(2), 2, 4, 10}, {true, 15, Talent, 4, 8, 7},
      {true, 16, Gems, 50, 100, 1},            {true, 17, Coins, 10000, 20000, 0}, {true, 18, Gems, 250, 500, 1},
      {true, 19, ItemUpgrade(2), 5, 10, 10},   {true, 20, Talent, 5, 10, 7},
  };
  for (const auto& c : cases) {
    for (bool doubled : {false, true}) {
      SCOPED_TRACE(std::string(c.loop ? "later" : "first") + " cycle box " + std::to_string(c.box) + (doubled ? " doubled" : ""));
      // A box is 0 while closed, 1 when open and 2 once taken. Opening only the box under test
      // keeps the others from paying.
      GameManager::bonusDailyRewards.assign(20, 0);
      GameManager::bonusDailyRewards[static_cast<size_t>(c.box - 1)] = 1;
      DailyReward* d = OpenCalendar(c.loop);
      ASSERT_NE(d, nullptr);
      // Read anew for each run, since the totals carry over from one row to the next.
      const int before = c.read();
      Take(d, c.box - 1, c.loop, doubled);
      const int want = doubled ? c.doubled : c.plain;
      EXPECT_EQ(c.read() - before, want);
      EXPECT_EQ(GameManager::bonusDailyRewards[static_cast<size_t>(c.box - 1)], 2);
      EXPECT_FALSE(Active(d->questionCollect));
      EXPECT_TRUE(Active(d->ticked[static_cast<size_t>(c.box - 1)]));
      auto shown = Floating();
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_NE(shown[0]->textNotifice->text.find(std::to_string(want)), std::string::npos) << shown[0]->textNotifice->text;
      // Taken: a second press, or a reward arriving again, pays nothing.
      services.ads->FireRewarded("daily_gift");
      // The question has closed and the box stands at 2, so neither this press nor the reward
      // fired before it may change the total.
      d->OnclickCollectNormal();
      EXPECT_EQ(c.read() - before, want);
      // The next run expects exactly one floating message, so this one's calendar and pop-ups have
      // to go first.
      gk::Destroy(d->gameObject());
      ClearPopups();
    }
  }
}

// A hero box unlocks its hero, or pays 5 souls if the hero is already unlocked. For box 15 the
// video adds 5 more in both cases: 0 + 5 = 5 when newly unlocked, 5 + 5 = 10 when already owned.
// For box 10 it adds nothing.
TEST_F(DailyRewardTest, PriestBoxesUnlockAndTheVideoAddsOnlyWhereTheTableSays) {
  auto box10 = Hero(3, 3, 1), box15 = Hero(3, 2, 2), box20 = Hero(3, 0, 2);
  ASSERT_TRUE(box10 && box15 && box20);
  const struct {
    int box;
    std::shared_ptr<HeroInfo> hero;
    int unlockedBefore;
    bool doubled;
    int souls;  // gained
  } cases[] = {
      {10, box10, 0, true, 0},   // unlocked, nothing more for the video
      {15, box15, 0, false, 0},  // unlocked
      {15, box15, 0, true, 5},   // unlocked and 5 souls
      {15, box15, 1, false, 5},  // already unlocked: 5 x 1 souls
      {15, box15, 1, true, 10},
      {20, box20, 0, true, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("box " + std::to_string(c.box) + (c.doubled ? " doubled" : "") + (c.unlockedBefore ? " unlocked" : ""));
    // Hero returns a shared pointer to the live record, so setting it here prepares what the
    // calendar will find, and the same pointer shows the result.
    c.hero->isUnlock = c.unlockedBefore;
    c.hero->soul = 0;
    GameManager::bonusDailyRewards.assign(20, 0);
    GameManager::bonusDailyRewards[static_cast<size_t>(c.box - 1)] = 1;
    const int gems = GameManager::totalGem;
    DailyReward* d = OpenCalendar(false);
    Take(d, c.box - 1, false, c.doubled);
    EXPECT_EQ(c.hero->isUnlock, 1);
    EXPECT_EQ(c.hero->soul, c.souls);
    EXPECT_EQ(GameManager::totalGem, gems);
    EXPECT_EQ(Floating().size(), 1u);
    gk::Destroy(d->gameObject());
    ClearPopups();
  }
}

TEST_F(DailyRewardTest, BoxesNotOpenPayNothingAndNoVideoKeepsTheQuestion) {
  GameManager::bonusDailyRewards.assign(20, 0);
  GameManager::bonusDailyRewards[0] = 2;
  GameManager::bonusDailyRewards[1] = 1;
  GameManager::dayCollectDailyReward = 1;
  DailyReward* d = OpenCalendar(false);
  // Box 1 is taken, box 2 is open and box 3 is still closed: only the open one can be pressed. The
  // marker sits on index 1, as dayCollectDailyReward says.
  EXPECT_FALSE(d->boxButton[0]->interactable);
  EXPECT_TRUE(d->boxButton[1]->interactable);
  EXPECT_FALSE(d->boxButton[2]->interactable);
  EXPECT_EQ(d->boxBonus[0]->color.r, 0.5f);
  EXPECT_EQ(d->selected->transform().parent(), &d->boxBonus[1]->transform());
  EXPECT_EQ(d->textDay[19]->text, "Day 20");
  const int gems = GameManager::totalGem;
  // Called directly, past the disabled buttons, so the handlers themselves have to refuse a taken
  // box and a closed one.
  d->OnclickCollect(0);
  d->OnclickCollectNormal();
  d->OnclickCollect(2);
  d->OnclickCollectNormal();
  EXPECT_EQ(GameManager::totalGem, gems);
  EXPECT_EQ(GameManager::bonusDailyRewards[2], 0);

  services.ads->rewardedAvailable = false;
  d->OnclickCollect(1);
  d->OnclickCollectDouble();
  // A missing video must not cost the player the box: the question stays up and the box stays at
  // 1, so it can still be collected plainly.
  EXPECT_TRUE(Active(d->questionCollect));
  EXPECT_EQ(Toast(), "No video is available right now");
  EXPECT_EQ(GameManager::bonusDailyRewards[1], 1);
  // Box 2 pays 5 of this material, so a total of 1 shows that none was paid.
  EXPECT_EQ(GameManager::materialLevelUp[0], 1);
  EXPECT_EQ(DailyReward::checkNumberBox(), 2);
}

TEST_F(DailyRewardTest, TheHubDayOpensOneBoxAndTheEndOfACycleStartsTheLaterTable) {
  // Starts from a new player's state. The tables and default records have to be in place before
  // the hub opens, because opening it already runs the first day's reset.
  ResetGameState();
  TitleStartup::CopyCsvRows();
  TitleStartup::CreateDefaultRecords();
  GameManager::tutorial = 20;
  GameManager::saveDay = 1;
  MainController* hub = Hub();  // a new player's first hub day
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(GameManager::bonusDailyRewards[0], 1);
  EXPECT_EQ(GameManager::dayCollectDailyReward, 0);
  DailyReward* d = OpenCalendar(false);
  Take(d, 0, false, false);
  gk::Destroy(d->gameObject());
  // Three new days open boxes 2, 3 and 4. A box left untaken stays open at 1 and does not hold up
  // the next, and dayCollectDailyReward ends at 3, the index of the newest box.
  for (int day = 2; day <= 4; ++day) NewHubDay(hub);  // boxes 2 and 3 left on their days
  EXPECT_EQ(GameManager::bonusDailyRewards, (std::vector<int>{2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(GameManager::dayCollectDailyReward, 3);

  // Box 20 opens (left untaken): the next hub day starts the later cycle at box 1.
  GameManager::bonusDailyRewards.assign(20, 2);
  // Only the boxes are changed here; dayCollectDailyReward is still 3. The restart therefore
  // follows from the last box having been opened, whether or not it was taken.
  GameManager::bonusDailyRewards[19] = 1;
  NewHubDay(hub);
  EXPECT_EQ(GameManager::countDailyReward, 1);
  std::vector<int> restart(20, 0);
  restart[0] = 1;
  EXPECT_EQ(GameManager::bonusDailyRewards, restart);
  EXPECT_EQ(GameManager::dayCollectDailyReward, 0);
  hub->OnclickDailyReward();
  gk::Engine::StepFrames(1);
  // The hub itself has to pick the later cycle's screen; looking it up by that path fails if the
  // first calendar was opened instead.
  gk::GameObject* loop = hub->OpenScreenAt(HubPaths::kDailyRewardLoop);
  ASSERT_NE(loop, nullptr);
  DailyReward* later = loop->GetComponent<DailyReward>();
  const int gems = GameManager::totalGem;
  Take(later, 0, true, false);
  // Box 1 pays 50 gems in the later table and 200 in the first, so the amount shows which table
  // was used.
  EXPECT_EQ(GameManager::totalGem, gems + 50);
}

}  // namespace
