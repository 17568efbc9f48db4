/*
 * Decides what follows a result, a rating prompt or an interstitial, and runs the rewarded videos
 * that double a dialog's coins. Two function-local statics hold the replaceable parts: a factory
 * for the dialog component and the video service. A rewarded request registers two handlers on the
 * ads service, shows the video, and lets the close handler remove both.
 */
#include "battle/results/ResultAds.h"

#include <utility>

#include "battle/results/SystemWin.h"
#include "battle/results/SystemWinRaid.h"
#include "platform/core/Log.h"
#include "platform/i18n/Localization.h"
#include "platform/services/Services.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"

namespace {

std::function<ShowAdsController*(gk::GameObject&)>& Factory() {
  static std::function<ShowAdsController*(gk::GameObject&)> factory;
  return factory;
}

std::unique_ptr<AdsVideoController>& Video() {
  static std::unique_ptr<AdsVideoController> service;
  return service;
}

}  // namespace

// [SECTION] ShowAdsController

void ShowAdsController::Awake() { GameManager::countAds += 1; }

void ShowAdsController::ShowAds(bool lose) {
  isLose = lose;
  if (GameManager::key_stage <= 0) return;
  // Awake has already counted this dialog, so the test passes on counts such as 5 and 10. A defeat
  // at 5 falls through to the interstitial, and the next chance for the prompt is at 10.
  if (GameManager::countAds % 5 == 0 && GameManager::key_rate == 0 && !lose) {
    gk::RatingPrompt& rating = gk::Services::Rating();
    // Only an attempt to rate counts as rated; the prompt then never comes back.
    rating.onUserAttemptToRate.Add([] { GameManager::key_rate = 1; });
    if (!rating.Show()) gk::LogInfo("Results: the rating prompt did not show (no network)");
    // The rating turn uses up the result: no interstitial follows, even if the prompt did not
    // show.
    return;
  }
  gk::Ads& ads = gk::Services::Ads();
  if (ads.IsInterstitialReady()) {
    ads.ShowInterstitial();
  } else {
    ads.LoadInterstitial();  // ready for the next result
  }
}

void ShowAdsController::ShowAds(ShowAdsController* controller, bool lose) {
  if (controller != nullptr) controller->ShowAds(lose);
}

ShowAdsController* ShowAdsController::AddTo(gk::GameObject& dialog) {
  if (Factory()) return Factory()(dialog);
  return dialog.AddComponent<ShowAdsController>();
}

void ShowAdsController::Install(std::function<ShowAdsController*(gk::GameObject&)> factory) {
  Factory() = std::move(factory);
}

// [SECTION] AdsVideoController

AdsVideoController& AdsVideoController::Instance() {
  // Created on demand, which also covers the state after Install(nullptr).
  if (!Video()) Video() = std::make_unique<AdsVideoController>();
  return *Video();
}

void AdsVideoController::Install(std::unique_ptr<AdsVideoController> service) { Video() = std::move(service); }

void AdsVideoController::ShowAdsDoubleCoin(gk::Transform* parent, SystemWin* dialog) {
  gk::Ref<SystemWin> ref(dialog);
  // The Ref is resolved when the reward arrives. If it gives null, the coins are skipped, but
  // ShowRewarded still triggers its MissionDaily event.
  ShowRewarded(parent, kPlacement, [ref] {
    if (SystemWin* d = ref.Get()) d->DoubleCoin();
  });
}

void AdsVideoController::ShowAdsDoubleCoinRaid(gk::Transform* parent, SystemWinRaid* dialog) {
  gk::Ref<SystemWinRaid> ref(dialog);
  ShowRewarded(parent, kPlacement, [ref] {
    if (SystemWinRaid* d = ref.Get()) d->DoubleCoin();
  });
}

// onReward must hold a callable, since invoking an empty std::function throws.
void AdsVideoController::ShowRewarded(gk::Transform* parent, const char* placement, std::function<void()> onReward) {
  gk::Ads& ads = gk::Services::Ads();
  if (!ads.IsRewardedVideoAvailable()) {
    GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_FailLoadAds"), parent);
    return;
  }
  // The service answers later, once: the reward (maybe) and then the close.
  auto ids = std::make_shared<std::pair<int, int>>(0, 0);
  // Shared by pointer so that copies of the handler see the same flag and a repeated reward pays
  // once.
  auto paid = std::make_shared<bool>(false);
  std::string wanted = placement;
  // The ids are known only after Add returns, so the handlers share a pair that is filled in
  // afterwards.
  ids->first = ads.onRewarded.Add([ids, paid, wanted, onReward](const std::string& got) {
    if (got != wanted || *paid) return;
    *paid = true;
    onReward();
    EventManager::TriggerEvent("MissionDaily", 7, 1);
  });
  // Without this removal, a video closed unwatched would leave its reward handler behind, and the
  // next reward for the same placement would run the old onReward too.
  ids->second = ads.onRewardedClosed.Add([ids] {
    gk::Ads& a = gk::Services::Ads();
    a.onRewarded.Remove(ids->first);
    a.onRewardedClosed.Remove(ids->second);
  });
  // Shown last, so an answer given during this call already finds both handlers.
  ads.ShowRewardedVideo(placement);
}
