// The top bar's exchanges: coins for gems or for a video (five a day, however many rewards arrive)
// and summon keys for gems.
#include <gtest/gtest.h>

#include "economy/shop/Exchanges.h"
#include "platform/services/TestServices.h"
#include "tests/economy/quests/quest_support.h"

namespace {

using questtest::QuestTest;

// Drives the hub's two exchange panels through their own handlers and reads the results back from
// GameManager's static counters. A test opens a panel, sets the purse to an exact amount, calls
// the handler with an offer index and compares the counters with the values taken beforehand. The
// panel must be open first, since its price and amount arrays are read from the component.
class Exchanges : public QuestTest {
 protected:
  BuyCoin* OpenCoins() { return Open<BuyCoin>(&MainController::OnclickAddCoin, HubPaths::kBuyCoin); }
  BuyKeySummon* OpenKeys() { return Open<BuyKeySummon>(&MainController::OnclickAddKey, HubPaths::kBuyKey); }
};

TEST_F(Exchanges, EachCoinOfferTakesItsGemsAndTooFewGemsTakeNothing) {
  BuyCoin* b = OpenCoins();
  ASSERT_NE(b, nullptr);
  EXPECT_FLOAT_EQ(b->board->anchoredPosition.x, 0.0f);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // The purse holds exactly one price, so the first buy must leave 0 and the repeated one must
    // fail without adding coins.
    GameManager::totalGem = b->numberGem[static_cast<size_t>(i)];
    const int coins = GameManager::totalCoin;
    b->OnclickBuyGem(i);
    EXPECT_EQ(GameManager::totalGem, 0);
    EXPECT_EQ(GameManager::totalCoin - coins, b->numberCoin[static_cast<size_t>(i)]);
    b->OnclickBuyGem(i);
    EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveGem"));
    EXPECT_EQ(GameManager::totalCoin - coins, b->numberCoin[static_cast<size_t>(i)]);
  }
  EXPECT_EQ((std::array<int, 4>{6000, 13000, 26000, 70000}), b->numberCoin);
}

TEST_F(Exchanges, TheCoinVideoPaysFiveTimesADayAndThenItsButtonGoes) {
  GameManager::giftCollect.assign(7, 0);
  // Three of the day's five videos are already used, so the two rewards below (1500 coins each,
  // 3000 together) land exactly on the limit.
  GameManager::giftCollect[6] = 3;
  BuyCoin* b = OpenCoins();
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(Active(b->btnWatch));
  const int coins = GameManager::totalCoin;
  for (int i = 0; i < 2; ++i) {
    b->OnclickWatch();
    services.ads->FireRewarded("shop_gold");
  }
  EXPECT_EQ(GameManager::totalCoin - coins, 3000);
  EXPECT_EQ(GameManager::giftCollect[6], 5);
  EXPECT_FALSE(Active(b->btnWatch));
  b->OnclickWatch();  // a queued tap asks for nothing
  EXPECT_FALSE(AdsVideoController::HasPendingRequest());
  b->WatchVideoSuccess();  // a stray reward pays nothing
  EXPECT_EQ(GameManager::totalCoin - coins, 3000);
  EXPECT_EQ(GameManager::giftCollect[6], 5);
}

TEST_F(Exchanges, KeysForGems) {
  BuyKeySummon* k = OpenKeys();
  ASSERT_NE(k, nullptr);
  const int keys = GameManager::totalKeySummon;
  // 1650 is the exact sum of offers 0 and 1, which give 11 keys together; offer 2 then meets an
  // empty purse.
  GameManager::totalGem = 1650;
  k->OnclickBuyKeySummon(0);
  k->OnclickBuyKeySummon(1);
  EXPECT_EQ(GameManager::totalGem, 0);
  EXPECT_EQ(GameManager::totalKeySummon - keys, 11);
  k->OnclickBuyKeySummon(2);
  EXPECT_EQ(ToastText(), Term("Notification/Notifice_DontHaveGem"));
  EXPECT_EQ(GameManager::totalKeySummon - keys, 11);
  k->OnclickClose();
  gk::Engine::StepSeconds(0.4f);
  EXPECT_EQ(hub_->OpenScreenAt(HubPaths::kBuyKey), nullptr);
}

}  // namespace
