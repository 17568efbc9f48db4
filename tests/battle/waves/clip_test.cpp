// The next-wave call: its countdown, the early call's coins, the first tutorial's wait, and one
// wave per shown icon however many clips end or are tapped.
#include "tests/battle/waves/battle_fixture.h"

using namespace wavestest;

namespace {

class ClipTest : public SpawnerTest {
 protected:
  // A battle whose first wave runs and whose icon is shown.
  Battle WithIcon(int stage) {
    TestEnemySpeed() = 0;
    Battle b = MakeBattle(stage);
    b.spawner->StartSpawn();
    b.spawner->ShowIconNextWave();
    return b;
  }
  static void StepUntilSteps(const ClipNextWave& clip, int steps) {
    for (int f = 0; f < 60 * 20 && clip.StepsDone() < steps; ++f) Frames(1);
    ASSERT_EQ(clip.StepsDone(), steps);
  }
};

}  // namespace

TEST_F(ClipTest, EarlyCallPaysTwiceTheSecondsLeftRoundedUp) {
  struct Case {
    int steps;  // countdown steps done when tapped (the first is done at once)
    int coins;
  };
  for (const Case c : {Case{1, 25}, Case{60, 13}, Case{120, 1}, Case{124, 1}}) {
    SCOPED_TRACE(c.steps);
    gk::Engine::Reset();
    Battle b = WithIcon(0);
    StepUntilSteps(*b.clips[0], c.steps);
    EventCounter events({"CoinFly", "HitTeammate"});
    b.clips[0]->OnclickMySelf();
    EXPECT_EQ(events.seen, (std::vector<std::string>{"CoinFly", "HitTeammate"}));
    EXPECT_EQ(events.data2.front(), std::to_string(c.coins));
    EXPECT_EQ(events.data.front(), b.clips[0]->gameObject()->name) << "the coins fly from the clip";
    EXPECT_EQ(b.spawner->countWave, 1);
    EXPECT_FALSE(AnyClipShown(b));
  }
}

TEST_F(ClipTest, CountdownEndCallsTheNextWaveWithoutCoins) {
  Battle b = WithIcon(0);
  EventCounter events({"CoinFly"});
  Seconds(12.4f);
  EXPECT_EQ(b.spawner->countWave, 0);
  EXPECT_TRUE(AnyClipShown(b));
  EXPECT_NEAR(b.clips[0]->timeCount, 0.0f, 0.11f);
  Seconds(0.3f);
  EXPECT_EQ(b.spawner->countWave, 1);
  EXPECT_FALSE(AnyClipShown(b));
  EXPECT_EQ(events.Count("CoinFly"), 0);
  // Hidden, the clip pays nothing for a stray tap and calls nothing.
  b.clips[0]->OnclickMySelf();
  EXPECT_EQ(events.Count("CoinFly"), 0);
  EXPECT_EQ(b.spawner->countWave, 1);
}

TEST_F(ClipTest, FirstTutorialClipWaitsForTheTap) {
  GameManager::tutorial = 0;
  Battle b = WithIcon(0);
  Seconds(20);
  EXPECT_EQ(b.spawner->countWave, 0);
  EXPECT_FLOAT_EQ(b.clips[0]->timeCount, 12.5f);
  EventCounter events({"CoinFly"});
  b.clips[0]->OnclickMySelf();
  EXPECT_EQ(events.data2, std::vector<std::string>{"25"});
  EXPECT_EQ(b.spawner->countWave, 1);
}

TEST_F(ClipTest, ThreeClipsAdvanceOneWave) {
  struct Case {
    const char* name;
    int tapped;  // -1: let the countdowns end
  };
  for (const Case c : {Case{"countdowns end together", -1}, Case{"second tapped", 1}}) {
    SCOPED_TRACE(c.name);
    gk::Engine::Reset();
    Battle b = MakeBattle(46);
    TestEnemySpeed() = 0;
    b.spawner->StartSpawn();
    b.spawner->ShowIconNextWave();
    for (auto* clip : b.clips) EXPECT_TRUE(clip->gameObject()->activeSelf());
    if (c.tapped >= 0) {
      Seconds(3);
      b.clips[c.tapped]->OnclickMySelf();
      for (auto* clip : b.clips) clip->OnclickMySelf();  // the others are hidden: nothing
    } else {
      Seconds(13);
    }
    EXPECT_EQ(b.spawner->countWave, 1);
    EXPECT_FALSE(AnyClipShown(b));
  }
}

TEST_F(ClipTest, DoubledStartIsStillOneCountdownAndOneWave) {
  Battle b = WithIcon(0);
  Seconds(5);
  b.clips[0]->StartCountNextWave();  // restarts it
  EXPECT_EQ(b.clips[0]->StepsDone(), 1);
  Seconds(12.3f);
  EXPECT_EQ(b.spawner->countWave, 0) << "counted from the second start";
  Seconds(0.5f);
  EXPECT_EQ(b.spawner->countWave, 1);
  b.spawner->checkNextWave();  // a late second call of the same icon
  EXPECT_EQ(b.spawner->countWave, 1);
}
