// The advertisement gateway: what each screen's request plays and pays, the order the service's
// events may come in, the interstitial reloads, the end-of-battle step and the attribution start.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/results/SystemLose.h"
#include "battle/results/SystemWin.h"
#include "economy/daily/SystemGift.h"
#include "economy/ads/AdsVideoController.h"
#include "economy/ads/InitAppflyerController.h"
#include "economy/ads/ShowAdsController.h"
#include "state/ui/VideoRequester.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Settings.h"
#include "platform/services/TestServices.h"
#include "tests/battle/results/results_support.h"

namespace {

using battletest::EventCounter;

// Stands in for a screen that asked for a video. It counts its payments instead of setting a flag,
// so a test can tell one payment from two.
class Recorder : public VideoRequester {
 public:
  int paid = 0;
  void WatchVideoSuccess() override { ++paid; }
};

// SetUp puts a gateway in the scene and steps one frame before the test body, so each test starts
// with a live AdsVideoController::Instance. Tests then play the service's part: they ask through
// the static ShowAds calls and fire the service's events by hand through services.ads.
class AdsGatewayTest : public resultstest::ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    parent = gk::GameObject::Create("PointMid");
    gk::GameObject::Create("AdsVideoController")->AddComponent<AdsVideoController>();
    gk::Engine::StepFrames(1);
  }
  void TearDown() override {
    // Some tests override the application or attribution key, and an override left in place would
    // reach the tests that run after them.
    gk::Settings::ClearOverrides();
    ResultsTest::TearDown();
  }
  Recorder* MakeRecorder() { return gk::GameObject::Create("Screen")->AddComponent<Recorder>(); }
  // A lost battle is recognised by its SystemLose dialog in the scene: 0 means the battle goes on,
  // and 2 would mean it was lost twice.
  int Losses() const { return static_cast<int>(gk::FindObjectsOfType<SystemLose>().size()); }
  // The object whose transform goes with each request; toasts and reward pop-ups are attached
  // under it. It is a plain pointer, so it must not be used once a test has destroyed the object.
  gk::GameObject* parent = nullptr;
};

// [SECTION] What each request plays and pays

TEST_F(AdsGatewayTest, EveryScreenRequestPlaysItsPlacementAndPaysItsScreenOnce) {
  using Op = std::function<void(gk::Transform*, VideoRequester*)>;
  // Each row pairs a request with the one placement it must play. The lambdas give the requests a
  // common shape; only ShowAdsGiftCollect takes a further number, and its 3 comes back in the name
  // "daily_3".
  const struct {
    const char* placement;
    Op ask;
  } cases[] = {
      {"pub_chest", [](gk::Transform* p, VideoRequester* r) { AdsVideoController::ShowAdsPub(p, r); }},
      {"daily_3", [](gk::Transform* p, VideoRequester* r) { AdsVideoController::ShowAdsGiftCollect(p, r, 3); }},
      {"daily_gift", [](gk::Transform* p, VideoRequester* r) { AdsVideoController::ShowAdsDoubleDaily(p, r); }},
      {"shop_gold", [](gk::Transform* p, VideoRequester* r) { AdsVideoController::ShowAdsShopBuyCoin(p, r); }},
      {"shop_time", [](gk::Transform* p, VideoRequester* r) { AdsVideoController::ShowAdsRefreshShop(p, r); }},
      {"arena_turn", [](gk::Transform* p, VideoRequester* r) { AdsVideoController::ShowAdsTurnArena(p, r); }},
      {"lucky_wheel", [](gk::Transform* p, VideoRequester* r) { AdsVideoController::ShowAdsLuckyWheel(p, r); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.placement);
    // Made anew for each row, so the count of 1 below belongs to this row's video alone.
    EventCounter daily("MissionDaily");
    Recorder* screen = MakeRecorder();
    // The fake service appends to this list on each show, and the check below compares the whole
    // list, so the previous row's entry has to go first.
    services.ads->rewardedShown.clear();
    c.ask(&parent->transform(), screen);
    ASSERT_EQ(services.ads->rewardedShown, std::vector<std::string>{c.placement});
    EXPECT_EQ(screen->paid, 0);  // not before the service answers
    // The first reward pays and uses up the request. The close and the second reward then find
    // nothing pending, so both the payment and the mission event stay at 1.
    services.ads->FireRewarded(c.placement);
    services.ads->FireRewardedClosed();
    services.ads->FireRewarded(c.placement);  // a repeat pays nothing
    EXPECT_EQ(screen->paid, 1);
    EXPECT_EQ(daily.count, 1);
    EXPECT_EQ(daily.last.data.ToString(), "7");
    EXPECT_EQ(daily.last.data2.ToString(), "1");
    EXPECT_FALSE(AdsVideoController::HasPendingRequest());

    // No video ready: the toast under the screen's parent, nothing asked or paid.
    services.ads->rewardedAvailable = false;
    // Cleared again, or the placement shown in the first half of the row would hide whether this
    // request asked for a video.
    services.ads->rewardedShown.clear();
    c.ask(&parent->transform(), screen);
    EXPECT_TRUE(services.ads->rewardedShown.empty());
    ASSERT_NE(GameManager::Noti.Get(), nullptr);
    EXPECT_EQ(GameManager::Noti->transform().parent(), &parent->transform());
    // A request turned down for lack of a video must not stay pending. If it did, this reward
    // would raise paid from 1 to 2.
    services.ads->FireRewarded(c.placement);
    EXPECT_EQ(screen->paid, 1);
    // The same services object serves the next row, which needs a video again.
    services.ads->rewardedAvailable = true;
  }
}

// This request has no VideoRequester: the reward goes straight into GameManager's totals, and
// pointParent is kept only to place the pop-up.
TEST_F(AdsGatewayTest, TheGemVideoPaysThirtyGemsAndAGiftCountWithItsPopUp) {
  const int gems = GameManager::totalGem;
  const int videos = GameManager::giftCollect[5];
  AdsVideoController::ShowAds(&parent->transform());
  ASSERT_EQ(services.ads->rewardedShown, std::vector<std::string>{"gem_gift"});
  EXPECT_EQ(AdsVideoController::type, 0);
  EXPECT_EQ(AdsVideoController::pointParent.Get(), parent);
  services.ads->FireRewarded("gem_gift");
  EXPECT_EQ(GameManager::totalGem, gems + 30);
  EXPECT_EQ(GameManager::giftCollect[5], videos + 1);
  EXPECT_EQ(parent->transform().childCount(), 1);  // the reward pop-up

  // Its parent gone during the video: paid all the same, without the pop-up.
  AdsVideoController::ShowAds(&parent->transform());
  // The frame step lets the destruction take effect before the reward arrives. From here on the
  // test reads only GameManager. Both totals are measured from the first baseline, so two videos
  // give 30 + 30 = 60 gems and a gift count 2 higher.
  gk::Destroy(parent);
  gk::Engine::StepFrames(1);
  services.ads->FireRewarded("gem_gift");
  EXPECT_EQ(GameManager::totalGem, gems + 60);
  EXPECT_EQ(GameManager::giftCollect[5], videos + 2);
}

TEST_F(AdsGatewayTest, TheWinDialogIsDoubledByItsVideoAndDroppedWhenGone) {
  SystemWin* win = Make<SystemWin>(BattlePaths::kSystemWin);
  ASSERT_NE(win, nullptr);
  // Set by hand so the expected sum is known: the video adds the bonus of 400 once more, so the
  // total rises by 400, not by 800.
  win->bonusCoin = 400;
  const int coins = GameManager::totalCoin;
  AdsVideoController::ShowAdsDoubleCoin(&parent->transform(), win);
  ASSERT_EQ(services.ads->rewardedShown, std::vector<std::string>{"win_reward"});
  services.ads->FireRewarded("win_reward");
  EXPECT_EQ(GameManager::totalCoin, coins + 400);

  gk::LogCapture log;
  AdsVideoController::ShowAdsDoubleCoin(&parent->transform(), win);
  gk::Destroy(win->gameObject());
  gk::Engine::StepFrames(1);
  // Created after the first video was paid, so it counts only the second. That video finds its
  // dialog gone: the coins stay at the 400 already added, while the daily mission still advances.
  EventCounter daily("MissionDaily");
  services.ads->FireRewarded("win_reward");
  EXPECT_EQ(GameManager::totalCoin, coins + 400);
  EXPECT_TRUE(log.Contains("reward dropped"));
  EXPECT_EQ(daily.count, 1);  // the video was watched all the same
}

// [SECTION] The order of the service's events

TEST_F(AdsGatewayTest, AnotherPlacementOrNothingPendingPaysNothing) {
  Recorder* screen = MakeRecorder();
  gk::LogCapture log;
  services.ads->FireRewarded("pub_chest");  // nothing asked
  AdsVideoController::ShowAdsPub(&parent->transform(), screen);
  services.ads->FireRewarded("shop_gold");
  EXPECT_EQ(screen->paid, 0);
  // One warning for the reward with nothing pending and one for "shop_gold" while "pub_chest" was
  // pending. The exact count also shows that the valid request in between logs no warning.
  EXPECT_EQ(log.Count(gk::LogLevel::Warning), 2);
  // The mismatched reward must leave the pending request untouched, so the right placement still
  // pays afterwards.
  services.ads->FireRewarded("pub_chest");
  EXPECT_EQ(screen->paid, 1);
}

// The gateway holds one pending request in static state, and a newer one overwrites it. The type
// of 8 read below is that of the second request, so a late "shop_gold" no longer matches and first
// is never paid.
TEST_F(AdsGatewayTest, OfTwoRequestsTheSecondIsPaid) {
  Recorder* first = MakeRecorder();
  Recorder* second = MakeRecorder();
  EventCounter daily("MissionDaily");
  AdsVideoController::ShowAdsShopBuyCoin(&parent->transform(), first);
  AdsVideoController::ShowAdsRefreshShop(&parent->transform(), second);
  EXPECT_EQ(AdsVideoController::type, 8);
  services.ads->FireRewarded("shop_gold");  // the first one's placement: replaced, not paid
  services.ads->FireRewarded("shop_time");
  EXPECT_EQ(first->paid, 0);
  EXPECT_EQ(second->paid, 1);
  EXPECT_EQ(daily.count, 1);
}

// Adds a battle held at its continue offer to the gateway fixture: already marked lost, stopped,
// and with the time scale at 0.
class ContinueVideoTest : public AdsGatewayTest {
 protected:
  UIGamePlayController* Battle() {
    UIGamePlayController* ui = Open(20);
    EXPECT_NE(ui, nullptr);
    parent = gk::GameObject::Create("PointMid");  // the scene's own objects went with the old scene
    ui->isLose = true;
    GameManager::isStop = true;
    // With the scale at 0, a timer running on scaled time would never end. The losses expected
    // after a close therefore also prove that the gateway waits in real time.
    gk::Time::timeScale = 0;  // the battle waits on the offer
    return ui;
  }
};

// The reward may arrive before or after the close, so a close alone cannot lose the battle at
// once. The rows cover both orders, a close with no reward and a repeated reward, and each must
// end in exactly one outcome.
TEST_F(ContinueVideoTest, EventOrdersContinueOrLoseTheBattleExactlyOnce) {
  enum Step { kReward, kClose, kWait };
  const struct {
    const char* name;
    std::vector<Step> steps;
    bool continued;
  } cases[] = {
      {"reward then close", {kReward, kClose, kWait}, true},
      {"close then reward within a second", {kClose, kReward, kWait}, true},
      {"close alone", {kClose, kWait, kWait}, false},
      {"reward twice", {kReward, kReward, kClose, kWait}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs a fresh scene and fresh services, so the loop runs the fixture's SetUp and
    // TearDown itself, inside the pair the test framework already runs. The two calls in the loop
    // have to stay matched.
    SetUp();
    UIGamePlayController* ui = Battle();
    ASSERT_NE(ui, nullptr);
    EventCounter daily("MissionDaily");
    AdsVideoController::ShowAdsGamePlay(&parent->transform(), ui);
    ASSERT_EQ(services.ads->rewardedShown, std::vector<std::string>{"heart_plus"});
    for (Step s : c.steps) {
      if (s == kReward) services.ads->FireRewarded("heart_plus");
      if (s == kClose) services.ads->FireRewardedClosed();
      // In "close then reward" no wait lies between the two events, so the reward still counts.
      // "Close alone" waits 0.6 + 0.6 = 1.2 s here, and the extra 1.5 s below makes 2.7 s before
      // its loss is counted.
      if (s == kWait) gk::Engine::StepSeconds(0.6f);  // real time; the battle stands at scale 0
    }
    // Gives a delayed loss time to appear. Without it, zero losses in a continued row could just
    // mean that the loss was still on its way.
    gk::Engine::StepSeconds(1.5f);
    EXPECT_EQ(Losses(), c.continued ? 0 : 1);
    // The mission event follows the reward, not the close: a skipped video counts 0, and a doubled
    // reward still counts 1.
    EXPECT_EQ(daily.count, c.continued ? 1 : 0);
    if (c.continued) {
      EXPECT_EQ(ui->heart, 1);
      EXPECT_FALSE(ui->isLose);
    }
    // By now each row has its answer. A late reward must neither revive a battle already lost nor
    // change one that goes on, so the number of loss dialogs is checked again after another 1.5 s.
    services.ads->FireRewarded("heart_plus");  // too late: nothing
    gk::Engine::StepSeconds(1.5f);
    EXPECT_EQ(Losses(), c.continued ? 0 : 1);
    TearDown();
  }
}

// With no video to wait for, the loss comes inside the request itself: it is checked without
// stepping any time.
TEST_F(ContinueVideoTest, NoVideoLosesTheBattleAndTellsWhy) {
  UIGamePlayController* ui = Battle();
  services.ads->rewardedAvailable = false;
  AdsVideoController::ShowAdsGamePlay(&parent->transform(), ui);
  EXPECT_TRUE(services.ads->rewardedShown.empty());
  EXPECT_EQ(Losses(), 1);
  EXPECT_NE(GameManager::Noti.Get(), nullptr);
}

// The game's continue offer: above VIP 4 the battle goes on without a video; below, the video
// "heart_plus" watched gives the battle back with its heart, skipped or missing loses it; refusing
// loses. Each answers once.
TEST_F(ContinueVideoTest, TheContinueOfferByVipAndVideo) {
  enum Answer { kWatched, kSkipped, kNoVideo, kRefused };
  // videos is the number of placements that must have been shown. Where it is 0 no service event
  // is fired, so in the VIP rows kWatched only means that the watch button is pressed.
  const struct {
    const char* name;
    int vip;
    Answer answer;
    bool continued;
    size_t videos;
  } cases[] = {
      {"VIP 5 goes on at once", 5, kWatched, true, 0}, {"VIP 8 goes on at once", 8, kWatched, true, 0},
      {"watched", 4, kWatched, true, 1},              {"skipped", 0, kSkipped, false, 1},
      {"no video", 2, kNoVideo, false, 0},            {"refused", 5, kRefused, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    AdsVideoController::InstallForBattle();
    UIGamePlayController* ui = Battle();
    DataController::GetInfoVip()->levelVIP = c.vip;
    services.ads->rewardedAvailable = c.answer != kNoVideo;
    // The replacement has to come before Instantiate, which builds the offer from whatever
    // template is registered at that moment.
    gk::Templates::Replace(BattlePaths::kSystemGiftLose, SystemGift::BuildTemplateLose);  // the game's offer
    gk::GameObject* offer = gk::Instantiate(BattlePaths::kSystemGiftLose);
    ASSERT_NE(offer, nullptr);
    auto* dialog = offer->GetComponent<SystemGift>();
    ASSERT_NE(dialog, nullptr);
    dialog->SetParamGamePlay(&parent->transform(), ui);
    // The threshold is strict: VIP 4 still gets the video offer, with isVIP 0, and VIP 5 is the
    // first level to go on without one.
    EXPECT_EQ(dialog->isVIP, c.vip > 4 ? 1 : 0);
    ASSERT_NE(dialog->textOffer.Get(), nullptr);
    EXPECT_EQ(dialog->textOffer->term, c.vip > 4 ? "UIText/UI_ReviveVip" : "UIText/UI_ReviveText");
    if (c.answer == kRefused) {
      dialog->OnclickCancelGamePlay();
      // The refused row is at VIP 5, where a watch press would normally continue at once. The loss
      // expected below therefore shows that the refusal stands.
      dialog->OnclickWatchGamePlay();  // answered already
    } else {
      dialog->OnclickWatchGamePlay();
      dialog->OnclickWatchGamePlay();  // a second tap asks nothing more
    }
    EXPECT_EQ(services.ads->rewardedShown.size(), c.videos);
    if (c.videos > 0) {
      EXPECT_EQ(services.ads->rewardedShown[0], "heart_plus");
      if (c.answer == kWatched) services.ads->FireRewarded("heart_plus");
      // Fired after a watched video too, where it must change nothing. In the skipped row it is
      // the only event, and it leads to the loss.
      services.ads->FireRewardedClosed();
    }
    gk::Engine::StepSeconds(1.5f);
    EXPECT_EQ(Losses(), c.continued ? 0 : 1);
    if (c.continued) {
      EXPECT_EQ(ui->heart, 1);
      EXPECT_FALSE(ui->isLose);
    }
    EXPECT_TRUE(gk::FindObjectsOfType<SystemGift>().empty()) << "the offer goes once answered";
    TearDown();
  }
}

TEST_F(AdsGatewayTest, WithoutALiveGatewayARequestTellsAndAsksNothing) {
  // The static requests can be called with no gateway in the scene. They must then warn and show
  // the toast, without reaching the service.
  gk::Destroy(AdsVideoController::Instance->gameObject());
  gk::Engine::StepFrames(1);
  Recorder* screen = MakeRecorder();
  gk::LogCapture log;
  AdsVideoController::ShowAdsPub(&parent->transform(), screen);
  EXPECT_TRUE(services.ads->rewardedShown.empty());
  EXPECT_NE(GameManager::Noti.Get(), nullptr);
  EXPECT_TRUE(log.Contains(gk::LogLevel::Warning, "no live advertisement gateway"));
}

// [SECTION] Interstitials

TEST_F(AdsGatewayTest, StartUpChecksInitialisesWithTheKeyAndLoadsAnInterstitial) {
  // The fixture's gateway started with the empty key; a fresh one reads the setting.
  gk::Destroy(AdsVideoController::Instance->gameObject());
  // The old gateway has to be gone before a new one is added, since a second one beside a live one
  // does not take over.
  gk::Engine::StepFrames(1);
  services.ads->initKeys.clear();
  gk::Settings::Override("adsAppKey", "1a2b3c4d5");
  gk::LogCapture log;
  const int loads = services.ads->interstitialLoadCalls;
  gk::GameObject::Create("AdsVideoController")->AddComponent<AdsVideoController>();
  gk::GameObject::Create("Second")->AddComponent<AdsVideoController>();  // one gateway only
  gk::Engine::StepFrames(1);
  // A single key and a single extra load, although two components were added, show that the second
  // one initialised nothing. The log may say that a key is set but must not contain its text.
  EXPECT_EQ(services.ads->initKeys, std::vector<std::string>{"1a2b3c4d5"});
  EXPECT_EQ(services.ads->interstitialLoadCalls, loads + 1);
  EXPECT_GE(services.ads->validateCalls, 1);
  EXPECT_TRUE(log.Contains("(set)"));
  EXPECT_FALSE(log.Contains("1a2b3c4d5"));
}

TEST_F(AdsGatewayTest, LoadFailuresReloadThreeTimesThenRestUntilTheNextShowOrClose) {
  services.ads->interstitialLoads = false;
  const int base = services.ads->interstitialLoadCalls;
  // Failures 1 to 3 each ask for a load and raise the count to 3. Failure 4 asks for nothing and
  // puts the count back to 0, so the loads stay at 3. Failure 5 starts a new round: count 1, load
  // 4.
  const int expectedLoads[] = {1, 2, 3, 3, 4};  // after failures 1..5: reloads, then silence
  const int expectedCount[] = {1, 2, 3, 0, 1};
  for (int i = 0; i < 5; ++i) {
    services.ads->FireInterstitialLoadFailed("no fill");
    EXPECT_EQ(services.ads->interstitialLoadCalls - base, expectedLoads[i]) << "failure " << i + 1;
    EXPECT_EQ(AdsVideoController::loadInterstitialCount, expectedCount[i]) << "failure " << i + 1;
  }
  services.ads->FireInterstitialReady();  // a good load keeps the count
  EXPECT_EQ(AdsVideoController::loadInterstitialCount, 1);
  // A close clears the count, here from 1 to 0, and asks for the next interstitial, which makes
  // the fifth load.
  services.ads->FireInterstitialClosed();
  EXPECT_EQ(AdsVideoController::loadInterstitialCount, 0);
  EXPECT_EQ(services.ads->interstitialLoadCalls - base, 5);
}

TEST_F(AdsGatewayTest, AFirstPurchaseStopsOnlyTheShow) {
  services.ads->FireInterstitialReady();
  GameManager::isFirstPurchase = 1;
  const int loads = services.ads->interstitialLoadCalls;
  // With the purchase flag set, this neither shows nor loads. The last call of the test, with the
  // flag back at 0, does show, so it was the flag that held this one back.
  AdsVideoController::ShowAdFull();
  EXPECT_EQ(services.ads->interstitialShowCalls, 0);
  EXPECT_EQ(services.ads->interstitialLoadCalls, loads);
  services.ads->FireInterstitialClosed();  // the reload after a close still happens
  EXPECT_EQ(services.ads->interstitialLoadCalls, loads + 1);
  GameManager::isFirstPurchase = 0;
  AdsVideoController::ShowAdFull();
  EXPECT_EQ(services.ads->interstitialShowCalls, 1);
}

// [SECTION] The end-of-battle step

TEST_F(AdsGatewayTest, TheEndStepPromptsShowsAnInterstitialOrNothing) {
  enum Outcome { kNothing, kPrompt, kInterstitial };
  struct Case {
    int keyStage, countAds, rated;
    bool lose;
    Outcome outcome;
  };
  std::vector<Case> cases;
  for (int keyStage : {0, 1})
    for (int count : {4, 5, 10})
      for (int rated : {0, 1})
        for (bool lose : {false, true}) {
          // Works out the expected result, the earlier rule winning. At key_stage 1, count 5,
          // unrated and won gives the prompt; the same battle lost, or count 4, gives an
          // interstitial. Of the 24 cases 12 do nothing, 2 prompt and 10 go to an interstitial.
          Outcome o = kInterstitial;
          if (keyStage <= 0) o = kNothing;
          else if (count % 5 == 0 && rated == 0 && !lose) o = kPrompt;
          cases.push_back({keyStage, count, rated, lose, o});
        }
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "key_stage " << c.keyStage << " countAds " << c.countAds << " rated "
                                      << c.rated << " lose " << c.lose);
    GameManager::key_stage = c.keyStage;
    GameManager::key_rate = c.rated;
    // Set one lower because adding the component raises it: 4 becomes 5 as the result appears,
    // before ShowAds reads it.
    GameManager::countAds = c.countAds - 1;
    EventCounter newbie("MissionNewbie");
    const int prompts = services.rating->showCalls;
    // Loads and shows are added together, because the step may show an interstitial or ask for one
    // to be loaded. Either counts as one.
    const int interstitials = services.ads->interstitialLoadCalls + services.ads->interstitialShowCalls;
    auto* step = gk::GameObject::Create("Result")->AddComponent<ShowAdsController>();
    EXPECT_EQ(GameManager::countAds, c.countAds);
    EXPECT_EQ(newbie.count, 1);
    EXPECT_EQ(newbie.last.data.ToString(), "3");
    step->ShowAds(c.lose);
    EXPECT_EQ(step->isLose, c.lose);
    EXPECT_EQ(services.rating->showCalls - prompts, c.outcome == kPrompt ? 1 : 0);
    EXPECT_EQ(services.ads->interstitialLoadCalls + services.ads->interstitialShowCalls - interstitials,
              c.outcome == kInterstitial ? 1 : 0);
    gk::Destroy(step->gameObject());
    gk::Engine::StepFrames(1);
  }
}

TEST_F(AdsGatewayTest, AnAttemptToRateCountsWhileTheResultLives) {
  auto* step = gk::GameObject::Create("Result")->AddComponent<ShowAdsController>();
  services.rating->FireAttemptToRate();
  EXPECT_EQ(GameManager::key_rate, 1);
  // Put back by hand, so that a listener left behind by the destroyed step would show up as a 1
  // after the second event. The empty listener list then confirms that the step unsubscribed.
  GameManager::key_rate = 0;
  gk::Destroy(step->gameObject());
  gk::Engine::StepFrames(1);
  services.rating->FireAttemptToRate();
  EXPECT_EQ(GameManager::key_rate, 0);
  EXPECT_EQ(services.rating->onUserAttemptToRate.size(), 0u);
}

// [SECTION] Attribution

TEST_F(AdsGatewayTest, AttributionStartsWithTheDeveloperKeyAndNoApplicationId) {
  gk::Settings::Override("attributionDevKey", "AbCdEfGhIjKlMnOpQrStUv");
  gk::LogCapture log;
  gk::GameObject::Create("Attribution")->AddComponent<InitAppflyerController>();
  EXPECT_EQ(services.attribution->devKeys, std::vector<std::string>{"AbCdEfGhIjKlMnOpQrStUv"});
  EXPECT_EQ(services.attribution->appIds, std::vector<std::string>{""});
  EXPECT_EQ(services.attribution->startCalls, 1);
  EXPECT_FALSE(log.Contains("AbCdEfGhIjKlMnOpQrStUv"));

  // The start-up keeps one gateway, and starts attribution at most once per process.
  const size_t before = services.attribution->devKeys.size();
  // Whether this first call starts attribution depends on what already ran in the process, so at
  // most one new key is allowed. The second call must add none. The fixture's gateway is already
  // there, so neither call may add another.
  AdsVideoController::MakeAtStartup();
  const size_t afterFirst = services.attribution->devKeys.size();
  AdsVideoController::MakeAtStartup();
  EXPECT_LE(afterFirst - before, 1u);
  EXPECT_EQ(services.attribution->devKeys.size(), afterFirst);
  EXPECT_EQ(gk::FindObjectsOfType<AdsVideoController>().size(), 1u);
}

}  // namespace
