// The calendar and gift roads as a player takes them, on the whole game and its ad overlay: box 1
// doubled, the next day's box 2, and the first advert gift; a restart keeps what they paid.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/clock/TrustedClock.h"
#include "platform/core/Log.h"
#include "platform/testing/ScriptRunner.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "tests/economy/road_support.h"

using namespace gk;

namespace {

class DailyRoad : public ClockedRoad {
 protected:
  // A player past the tutorial at stage 30, saved by quitting.
  void Player(int vip = 0) {
    GameSession s(Options());
    s.StepFrames(2);
    GameManager::tutorial = 20;
    GameManager::key_stage = 30;
    GameManager::nickName = "Mai";
    DataController::GetInfoVip()->levelVIP = vip;
  }
  static void Play(GameSession& s, const char* file) { PlayScript(s, "economy/daily", file); }
};

TEST_F(DailyRoad, BoxOneDoubledThenTheNextHubDayOpensBoxTwo) {
  Player();
  GameSession s(Options());
  s.StepFrames(2);
  const int gems = GameManager::totalGem;
  const int levelUp = GameManager::materialLevelUp[0];
  LogCapture log;
  Play(s, "daily_road.play");
  EXPECT_EQ(GameManager::totalGem, gems + 400);
  EXPECT_EQ(GameManager::materialLevelUp[0], levelUp + 5);
  EXPECT_EQ(GameManager::bonusDailyRewards[0], 2);
  EXPECT_EQ(GameManager::bonusDailyRewards[1], 2);
  EXPECT_EQ(GameManager::bonusDailyRewards[2], 0);
  EXPECT_EQ(GameManager::dayCollectDailyReward, 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  const int kept = GameManager::totalGem;
  s.Restart();
  s.StepFrames(2);
  EXPECT_EQ(GameManager::totalGem, kept);
  EXPECT_EQ(GameManager::bonusDailyRewards[1], 2);
}

TEST_F(DailyRoad, TheFirstAdvertGiftPaysAndReadiesTheSecond) {
  Player();
  GameSession s(Options());
  s.StepFrames(2);
  const int coins = GameManager::totalCoin;
  const int material = GameManager::materialClass[0];
  LogCapture log;
  Play(s, "gift_road.play");
  EXPECT_EQ(GameManager::totalCoin, coins + 300);
  EXPECT_EQ(GameManager::materialClass[0], material + 2);
  EXPECT_EQ(GameManager::giftCollect[0], 2);
  EXPECT_EQ(GameManager::giftCollect[1], 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(DailyRoad, AVipThreePlayerTakesTheInstantAndDailyRewardsOnce) {
  Player(3);
  GameSession s(Options());
  s.StepFrames(2);
  const int keys = GameManager::totalKeySummon, gems = GameManager::totalGem, souls = [] {
    auto h = DataController::GetInfoHeroByType(5, 5, 2);
    return h ? h->soul : -1;
  }();
  LogCapture log;
  Play(s, "vip_road.play");
  // VIP 3: 5 keys and 30 souls; its day: 75 gems and 1 key; VIP 2: 3 keys and 12 skill books.
  EXPECT_EQ(GameManager::totalKeySummon, keys + 5 + 1 + 3);
  EXPECT_EQ(GameManager::totalGem, gems + 75);
  EXPECT_EQ(DataController::GetInfoHeroByType(5, 5, 2)->soul, souls + 30);
  EXPECT_EQ(DataController::GetInfoVip()->rewardInstantVIP, (std::vector<int>{0, 1, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(DataController::GetInfoVip()->rewardDailyVIP, 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
