// The gift dialog: free-gem videos counted down to ten a day, and the chain of five advert gifts.
#include <gtest/gtest.h>

#include "economy/daily/SystemGift.h"
#include "platform/services/TestServices.h"
#include "tests/economy/daily/rewards_support.h"

namespace {

class GiftTest : public rewardtest::RewardsTest {
 protected:
  SystemGift* OpenGift() { return Open<SystemGift>(HubPaths::kGift); }
  // A closed dialog drops out of this count only once a frame has run, so the tests step one frame
  // before they read it.
  static int Dialogs() { return static_cast<int>(gk::FindObjectsOfType<SystemGift>().size()); }
};

TEST_F(GiftTest, TheDialogCountsDownTenGemVideosADay) {
  // giftCollect[5] counts the gem videos watched today, while slots 0 to 4 hold the state of the
  // five advert gifts (1 ready, 2 taken). The label shows what is left: 10 - 7 = 3.
  GameManager::giftCollect[5] = 7;
  SystemGift* s = OpenGift();
  EXPECT_EQ(s->textNumberGift->text, "(3/10)");
  gk::Destroy(s->gameObject());
  gk::Engine::StepFrames(1);

  GameManager::giftCollect[5] = 9;
  s = OpenGift();
  const int gems = GameManager::totalGem;
  s->OnclickWatch();  // the tenth: asked, and the dialog closes at once
  gk::Engine::StepFrames(1);
  EXPECT_EQ(Dialogs(), 0);
  ASSERT_EQ(services.ads->rewardedShown, std::vector<std::string>{"gem_gift"});
  // The reward arrives when the dialog is already gone, so the payment cannot depend on the screen
  // that asked for the video.
  services.ads->FireRewarded("gem_gift");
  services.ads->FireRewarded("gem_gift");  // a second reward for it pays nothing
  EXPECT_EQ(GameManager::totalGem, gems + 30);
  EXPECT_EQ(GameManager::giftCollect[5], 10);

  s = OpenGift();
  EXPECT_EQ(s->textNumberGift->text, "(0/10)");
  s->OnclickWatch();
  gk::Engine::StepFrames(1);
  EXPECT_EQ(Toast(), "You watched all of today's videos. Come back tomorrow!");
  EXPECT_EQ(services.ads->rewardedShown.size(), 1u);
  EXPECT_EQ(Dialogs(), 1);

  // A gem video already counted ten times today pays nothing, however the request came.
  AdsVideoController::ShowAds(&point->transform());
  services.ads->FireRewarded("gem_gift");
  EXPECT_EQ(GameManager::totalGem, gems + 30);
  EXPECT_EQ(GameManager::giftCollect[5], 10);
}

TEST_F(GiftTest, EachAdvertGiftPaysItsRowAndReadiesTheNext) {
  // Row i is what gift i pays on top of 2 pieces of materialClass[i], which is checked apart from
  // the row.
  const struct {
    int coins, gems, raid, talent;
    size_t entries;
  } rows[] = {{300, 0, 0, 0, 2}, {300, 10, 0, 0, 3}, {500, 15, 0, 0, 3}, {800, 20, 1, 0, 4}, {1000, 25, 1, 1, 5}};
  // The gifts must be taken in order: taking gift i sets its state to 2 and the next one's to 1.
  // Each round opens a new dialog, because the last one closed itself.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("gift " + std::to_string(i));
    SystemGift* s = OpenGift();
    GiftCollect* g = s->giftCollect.Get();
    ASSERT_NE(g, nullptr);
    for (int j = 0; j < 5; ++j) {
      EXPECT_EQ(Active(g->buttonCollect[static_cast<size_t>(j)]), j == i) << j;
      EXPECT_EQ(Active(g->collected[static_cast<size_t>(j)]), j < i) << j;
    }
    if (i < 4) g->OnclickWathchAds(i + 1);  // not ready: no video
    // Read again each round, since the totals keep growing from gift to gift.
    const int coins = GameManager::totalCoin, gems = GameManager::totalGem, raid = GameManager::totalTicketRaid,
              talent = GameManager::totalPointTalent, material = GameManager::materialClass[static_cast<size_t>(i)];
    const size_t asked = services.ads->rewardedShown.size();
    g->OnclickWathchAds(i);
    ASSERT_EQ(services.ads->rewardedShown.size(), asked + 1);
    // Advert names count from 1 while gifts count from 0, so gift 0 asks for "daily_1" and gift 4
    // for "daily_5".
    EXPECT_EQ(services.ads->rewardedShown.back(), "daily_" + std::to_string(i + 1));
    services.ads->FireRewarded("daily_" + std::to_string(i + 1));
    services.ads->FireRewarded("daily_" + std::to_string(i + 1));  // twice: paid once
    EXPECT_EQ(GameManager::totalCoin, coins + rows[i].coins);
    EXPECT_EQ(GameManager::totalGem, gems + rows[i].gems);
    EXPECT_EQ(GameManager::totalTicketRaid, raid + rows[i].raid);
    EXPECT_EQ(GameManager::totalPointTalent, talent + rows[i].talent);
    EXPECT_EQ(GameManager::materialClass[static_cast<size_t>(i)], material + 2);
    EXPECT_EQ(GameManager::giftCollect[static_cast<size_t>(i)], 2);
    // The last gift readies nothing: the slot after it, giftCollect[5], is the gem video count.
    if (i < 4) EXPECT_EQ(GameManager::giftCollect[static_cast<size_t>(i + 1)], 1);
    ASSERT_EQ(Lists().size(), 1u);
    gk::Engine::StepFrames(1);
    EXPECT_EQ(Dialogs(), 0) << "the dialog closes after a gift";
    // The list check above expects exactly one list, so this round's list has to go before the
    // next gift pays.
    ClearPopups();
  }
  SystemGift* s = OpenGift();  // all five taken today: nothing to watch
  for (int j = 0; j < 5; ++j) EXPECT_FALSE(Active(s->giftCollect->buttonCollect[static_cast<size_t>(j)]));
}

TEST_F(GiftTest, WithoutAVideoAGiftStaysReadyAndTheDialogOpen) {
  services.ads->rewardedAvailable = false;
  SystemGift* s = OpenGift();
  // With no video to show, the gift's state must stay 1, so the player can try again from the same
  // dialog.
  s->giftCollect->OnclickWathchAds(0);
  gk::Engine::StepFrames(1);
  EXPECT_EQ(GameManager::giftCollect[0], 1);
  EXPECT_EQ(Dialogs(), 1);
  EXPECT_EQ(Toast(), "No video is available right now");
}

}  // namespace
