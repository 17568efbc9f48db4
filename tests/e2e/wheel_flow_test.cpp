// The lucky wheel and the exchanges as a player meets them in the whole game: spins paid once each
// and kept in the save, a ticket bought with gems, coins and keys bought with gems.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/Services.h"
#include "platform/testing/ScriptRunner.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/records/HeroInfo.h"
#include "state/scenes/MenuController.h"
#include "e2e_support.h"

namespace {

class WheelFlow : public DesktopRunTest {
 protected:
  static void Play(gk::GameSession& s, const std::string& file) { PlayFrom(s, "wheel", file); }
  // With gems and one wheel ticket.
  void SavePlayer() {
    DesktopRunTest::SavePlayer([] {
      GameManager::totalGem = 1000;
      GameManager::totalTicketLuckyWheel = 1;
    });
  }
  struct Prizes {
    int coin, gem, key, stone, upgrade, tools, levelUp, souls;
    static Prizes Now() {
      int tools = 0, levelUp = 0, souls = 0;
      for (int v : GameManager::toolGame) tools += v;
      for (int v : GameManager::materialLevelUp) levelUp += v;
      for (auto& h : DataController::ListHeroInfo) souls += h->soul;
      return {GameManager::totalCoin, GameManager::totalGem, GameManager::totalKeySummon, GameManager::totalSoulStone,
              GameManager::materialItemUpgrade[2], tools, levelUp, souls};
    }
  };
};

TEST_F(WheelFlow, TwoSpinsOneBoughtEachPayOnceAndStaySaved) {
  SavePlayer();
  Prizes before{}, after{};
  {
    gk::GameSession s(Options());
    ASSERT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 5));
    before = Prizes::Now();
    Play(s, "wheel_spin.play");
    EXPECT_EQ(GameManager::totalTicketLuckyWheel, 0);
    after = Prizes::Now();
  }
  // Two prizes: each spin pays one of the eight, so the growth is two prize amounts in all.
  const int coinPrizes = (after.coin - before.coin) / 3000;
  const int gemPrizes = (after.gem - (before.gem - 150)) / 80;
  const int counted = coinPrizes + gemPrizes + (after.key - before.key) + (after.stone - before.stone) +
                      (after.upgrade - before.upgrade) / 2 + (after.tools - before.tools) + (after.levelUp - before.levelUp) +
                      (after.souls - before.souls);
  EXPECT_EQ(counted, 2);
  EXPECT_EQ((after.gem - before.gem + 150) % 80, 0);
  EXPECT_EQ((after.coin - before.coin) % 3000, 0);
  gk::GameSession again(Options());  // the next start reads what the last one saved
  ASSERT_TRUE(again.StepUntil([] { return MenuController::startupDone; }, 5));
  EXPECT_EQ(GameManager::totalTicketLuckyWheel, 0);
  EXPECT_EQ(GameManager::totalCoin, after.coin);
  EXPECT_EQ(GameManager::totalGem, after.gem);
}

TEST_F(WheelFlow, CoinsAndKeysForGems) {
  SavePlayer();
  gk::GameSession s(Options());
  ASSERT_TRUE(s.StepUntil([] { return MenuController::startupDone; }, 5));
  const int coins = GameManager::totalCoin, keys = GameManager::totalKeySummon;
  Play(s, "buy_coin.play");
  EXPECT_EQ(GameManager::totalGem, 1000 - 100 - 150);
  EXPECT_EQ(GameManager::totalCoin, coins + 13000);
  EXPECT_EQ(GameManager::totalKeySummon, keys + 1);
}

}  // namespace
