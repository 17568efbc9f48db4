/*
 * Turns a screen's request for a rewarded video into one pending slot and settles that slot from
 * the ad service's callbacks. The entry operations funnel into Request, which fills the slot and
 * plays the video. The reward event empties the slot and pays; the close event only stamps a time,
 * which Update checks before it ends the request unpaid. Awake must settle whether this instance
 * is the kept one before OnEnable hooks the service. Interstitials run apart from the slot, loaded
 * ahead so that ShowAdFull can show one at once.
 */
#include "economy/ads/AdsVideoController.h"

#include <memory>
#include <utility>

#include "economy/ads/InitAppflyerController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SingleInstance.h"
#include "platform/core/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "state/GameManager.h"
#include "state/events/EventKeys.h"
#include "state/events/EventManager.h"
#include "state/events/MissionIds.h"
#include "state/currency/CurrencyManager.h"
#include "state/ui/VideoRequester.h"

namespace {

// The one request a reward may pay.
struct PendingRequest {
  // While this is false the other fields mean nothing; a default-built value is the empty slot,
  // and assigning one clears it.
  bool active = false;
  int type = -1;
  std::string placement;
  // Held as Refs and looked up again when the reward arrives, because the screen may be destroyed
  // while its video plays.
  gk::Ref<VideoRequester> requester;
  gk::Ref<gk::GameObject> parent;
  bool closed = false;     // the video closed before its reward came
  double closedAt = 0.0;   // real time of that close
};

PendingRequest& Pending() {
  static PendingRequest pending;
  return pending;
}

// Indexed by Type, so the order must follow the enum. Types 2 and 3 share "win_reward", so the
// slot's type and requester, not the placement, tell them apart.
constexpr const char* kPlacements[] = {"gem_gift",   "heart_plus", "win_reward", "win_reward", "pub_chest", "daily_",
                                       "daily_gift", "shop_gold",  "shop_time",  "arena_turn", "lucky_wheel"};

gk::Transform* ParentOf(const gk::Ref<gk::GameObject>& go) {
  gk::GameObject* g = go.Get();
  return g != nullptr ? &g->transform() : nullptr;
}

// A request that ends unpaid tells its requester (the continue video loses its battle).
void Fail(const gk::Ref<VideoRequester>& requester, const std::string& placement) {
  // An empty placement keeps a missing requester out of the log; Request passes one because the
  // free gems come without a requester.
  if (VideoRequester* r = requester.Get()) r->WatchVideoFailed();
  else if (!placement.empty()) gk::LogInfo("Ads: the requester of '" + placement + "' is gone; nothing to undo");
}

}  // namespace

const char* AdsVideoController::Placement(int t) { return t >= 0 && t <= kLuckyWheel ? kPlacements[t] : ""; }

// [SECTION] Requests

void AdsVideoController::Request(int t, gk::Transform* posParent, VideoRequester* requester, std::string placement,
                                 int giftId) {
  // Recorded before the checks, so it names the latest request even when that one is refused.
  type = t;
  if (t == kGemGift) pointParent = posParent != nullptr ? posParent->gameObject() : nullptr;
  if (t == kGiftCollect) placement += std::to_string(giftId);
  if (!Instance) {
    gk::LogWarning("Ads: no live advertisement gateway; video '" + placement + "' not requested");
    Fail(gk::Ref<VideoRequester>(requester), "");
    ShowNotificeFailLoadAds(posParent);
    return;
  }
  // Both refusals come before the slot is touched, so an older pending request stays in place and
  // can still be paid.
  if (!IsRewardedAdReady()) {
    Fail(gk::Ref<VideoRequester>(requester), "");
    ShowNotificeFailLoadAds(posParent);
    return;
  }
  PendingRequest& p = Pending();
  if (p.active) {
    gk::LogInfo("Ads: video '" + placement + "' replaces the pending '" + p.placement + "' request");
    // A request whose video already closed is ended here, so its requester hears of the failure
    // before the slot is overwritten.
    if (p.closed) ExpireClosed("replaced after its video closed");
  }
  // Clearing the whole slot keeps an old close time from expiring the new request. It is filled
  // before the video is shown, so a callback during that call already finds its request.
  p = PendingRequest{};
  p.active = true;
  p.type = t;
  p.placement = placement;
  p.requester = requester;
  p.parent = posParent != nullptr ? posParent->gameObject() : nullptr;
  gk::Services::Ads().ShowRewardedVideo(placement);
}

// No requester is passed: the reward event pays this type itself.
void AdsVideoController::ShowAds(gk::Transform* posParent) { Request(kGemGift, posParent, nullptr, kPlacements[0], 0); }
void AdsVideoController::ShowAdsGamePlay(gk::Transform* posParent, VideoRequester* battle) {
  Request(kContinue, posParent, battle, kPlacements[kContinue], 0);
}
void AdsVideoController::ShowAdsDoubleCoin(gk::Transform* posParent, VideoRequester* dialog) {
  Request(kDoubleCoin, posParent, dialog, kPlacements[kDoubleCoin], 0);
}
void AdsVideoController::ShowAdsDoubleCoinRaid(gk::Transform* posParent, VideoRequester* dialog) {
  Request(kDoubleCoinRaid, posParent, dialog, kPlacements[kDoubleCoinRaid], 0);
}
void AdsVideoController::ShowAdsPub(gk::Transform* posParent, VideoRequester* pub) {
  Request(kPub, posParent, pub, kPlacements[kPub], 0);
}
void AdsVideoController::ShowAdsGiftCollect(gk::Transform* posParent, VideoRequester* gift, int id) {
  Request(kGiftCollect, posParent, gift, kPlacements[kGiftCollect], id);
}
void AdsVideoController::ShowAdsDoubleDaily(gk::Transform* posParent, VideoRequester* daily) {
  Request(kDoubleDaily, posParent, daily, kPlacements[kDoubleDaily], 0);
}
void AdsVideoController::ShowAdsShopBuyCoin(gk::Transform* posParent, VideoRequester* buyCoin) {
  Request(kShopBuyCoin, posParent, buyCoin, kPlacements[kShopBuyCoin], 0);
}
void AdsVideoController::ShowAdsRefreshShop(gk::Transform* posParent, VideoRequester* shop) {
  Request(kRefreshShop, posParent, shop, kPlacements[kRefreshShop], 0);
}
void AdsVideoController::ShowAdsTurnArena(gk::Transform* posParent, VideoRequester* arena) {
  Request(kTurnArena, posParent, arena, kPlacements[kTurnArena], 0);
}
void AdsVideoController::ShowAdsLuckyWheel(gk::Transform* posParent, VideoRequester* wheel) {
  Request(kLuckyWheel, posParent, wheel, kPlacements[kLuckyWheel], 0);
}

bool AdsVideoController::IsRewardedAdReady() { return gk::Services::Ads().IsRewardedVideoAvailable(); }

void AdsVideoController::ShowNotificeFailLoadAds(gk::Transform* posParent) {
  GameManager::ShowNotification(gk::Localization::Get(VideoRequester::kFailTerm), posParent);
}

bool AdsVideoController::HasPendingRequest() { return Pending().active; }

// The state is static and outlives any instance, so it has to be cleared by hand; Awake registers
// this with the engine.
void AdsVideoController::ResetRequests() {
  Pending() = PendingRequest{};
  type = -1;
  pointParent.Reset();
  loadInterstitialCount = 0;
}

// [SECTION] Paying

void AdsVideoController::RewardedVideoAdRewardedEvent(const std::string& placement) {
  PendingRequest& p = Pending();
  if (!p.active) {
    gk::LogWarning("Ads: reward for '" + placement + "' with no request pending; nothing paid");
    return;
  }
  // The whole string must match: with "daily_3" pending, a reward for "daily_4" pays nothing and
  // leaves the request waiting.
  if (placement != p.placement) {
    gk::LogWarning("Ads: reward for '" + placement + "' while '" + p.placement + "' is pending; nothing paid");
    return;
  }
  // The slot is emptied before anything is paid, so a repeated reward event finds nothing active,
  // and a requester that asks for another video from its callback gets a free slot.
  PendingRequest paid = std::move(p);
  p = PendingRequest{};
  if (paid.type == kGemGift) {
    // The free gems are paid into the state, whoever asked; their pop-up only while its parent lives.
    if (GameManager::giftCollect.size() > 5 && GameManager::giftCollect[5] >= 10) {
      // Entry 5 counts the gem videos paid: at 9 one more pays and makes it 10, and the next stops
      // here, before the mission event below too.
      gk::LogInfo("Ads: today's ten gem videos are paid already; nothing paid");
      return;
    }
    CurrencyManager::AddGem(kGemsPerVideo);
    CurrencyManager::AddAt(GameManager::giftCollect, 5, 1);
    if (gk::Transform* at = ParentOf(paid.parent)) GameManager::ShowNotificationBonus(1, 0, 0, kGemsPerVideo, at);
  } else if (VideoRequester* requester = paid.requester.Get()) {
    requester->WatchVideoSuccess();
  } else {
    gk::LogInfo("Ads: the screen that asked for '" + paid.placement + "' is gone; reward dropped");
  }
  // Reached even when the requester is gone, so a watched video still counts for the mission.
  EventManager::TriggerEvent(EventKeys::kMissionDaily, DailyMissionId::kVideosWatched, 1);
}

// In the order reward, then close, the slot is already empty and this does nothing. In the other
// order the first close starts the wait, and later ones do not extend it.
void AdsVideoController::RewardedVideoAdClosedEvent() {
  PendingRequest& p = Pending();
  if (!p.active || p.closed) return;  // paid already, or nothing asked
  p.closed = true;
  p.closedAt = gk::Time::unscaledTime;
}

// Expects a filled slot. It is emptied before Fail runs, so the requester's callback does not see
// the ended request as still pending.
void AdsVideoController::ExpireClosed(const char* why) {
  PendingRequest& p = Pending();
  PendingRequest gone = std::move(p);
  p = PendingRequest{};
  gk::LogInfo("Ads: video '" + gone.placement + "' closed without its reward (" + why + "); nothing paid");
  Fail(gone.requester, gone.placement);
}

void AdsVideoController::Update() {
  // Listen to the service in place now (a test or a restart may have installed a fresh one).
  if (!duplicate_ && listenedTo_ != &gk::Services::Ads()) {
    // The old listener ids belong to the other service, so they are not removed from this one;
    // OnEnable overwrites all four.
    listenedTo_ = nullptr;
    OnEnable();
  }
  PendingRequest& p = Pending();
  // A video closed at 10.0 seconds is ended by the first Update at 11.0 or later; a reward that
  // comes before that still pays.
  if (p.active && p.closed && gk::Time::unscaledTime - p.closedAt >= kLateRewardSeconds) ExpireClosed("no late reward");
}

// [SECTION] Interstitials

void AdsVideoController::ShowAdFull() {
  // Any value but 0 means no interstitial is shown or loaded from here. Without one ready, the
  // call shows nothing and only loads for a later call.
  if (GameManager::isFirstPurchase != 0) return;
  gk::Ads& ads = gk::Services::Ads();
  if (ads.IsInterstitialReady()) ads.ShowInterstitial();
  else ads.LoadInterstitial();
}

void AdsVideoController::InterstitialAdLoadFailedEvent(const std::string& error) {
  const int c = loadInterstitialCount;
  loadInterstitialCount = c + 1;
  // The count before this failure decides: 0, 1 and 2 load again, and the fourth failure finds 3,
  // stops and returns the count to 0. ShowAdFull can then start a new load.
  if (c <= 2) {
    gk::Services::Ads().LoadInterstitial();
  } else {
    gk::LogInfo("Ads: interstitial load failed four times in a row (" + error + "); no more loads for now");
    loadInterstitialCount = 0;
  }
}

void AdsVideoController::InterstitialAdClosedEvent() {
  loadInterstitialCount = 0;
  gk::Services::Ads().LoadInterstitial();
}

// [SECTION] Life

void AdsVideoController::Awake() {
  // Static, so the reset listener is added once per process, however many instances wake.
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    gk::Engine::AddResetListener(&AdsVideoController::ResetRequests);
  }
  // A duplicate skips Start and never hooks the service; otherwise each event would be handled
  // twice.
  duplicate_ = !gk::KeepSingleInstance(this, Instance);
}

void AdsVideoController::Start() {
  if (duplicate_) return;
  gk::Ads& ads = gk::Services::Ads();
  ads.ValidateIntegration();
  const std::string key = gk::Settings::Get("adsAppKey");
  gk::LogInfo("Ads: init, application key " + gk::Settings::Describe("adsAppKey"));
  ads.Init(key);
  ads.LoadInterstitial();
}

void AdsVideoController::OnEnable() {
  if (duplicate_) return;
  gk::Ads& ads = gk::Services::Ads();
  listenedTo_ = &ads;
  // The handlers hold a Ref instead of the bare pointer, so an event that arrives after this
  // component is destroyed does nothing.
  gk::Ref<AdsVideoController> self(this);
  listen_[0] = ads.onRewarded.Add([self](const std::string& placement) {
    if (AdsVideoController* a = self.Get()) a->RewardedVideoAdRewardedEvent(placement);
  });
  listen_[1] = ads.onRewardedClosed.Add([self] {
    if (AdsVideoController* a = self.Get()) a->RewardedVideoAdClosedEvent();
  });
  listen_[2] = ads.onInterstitialLoadFailed.Add([self](const std::string& error) {
    if (AdsVideoController* a = self.Get()) a->InterstitialAdLoadFailedEvent(error);
  });
  listen_[3] = ads.onInterstitialClosed.Add([self] {
    if (AdsVideoController* a = self.Get()) a->InterstitialAdClosedEvent();
  });
}

// The ids are valid only for the service that issued them. A duplicate never hooked one, so its
// listenedTo_ is null and it returns early too.
void AdsVideoController::OnDisable() {
  gk::Ads& ads = gk::Services::Ads();
  // Services replaced since (tests install fresh ones) dropped their listeners with them.
  if (listenedTo_ != &ads) return;
  ads.onRewarded.Remove(listen_[0]);
  ads.onRewardedClosed.Remove(listen_[1]);
  ads.onInterstitialLoadFailed.Remove(listen_[2]);
  ads.onInterstitialClosed.Remove(listen_[3]);
  listenedTo_ = nullptr;
}

void AdsVideoController::MakeAtStartup() {
  if (!Instance) gk::GameObject::Create("AdsVideoController")->AddComponent<AdsVideoController>();
  static bool attributionStarted = false;
  AdsVideoController* gateway = Instance.Get();
  if (attributionStarted || gateway == nullptr) return;
  // Set only once a gateway exists, so a call that found none leaves the attribution start to a
  // later call.
  attributionStarted = true;
  gateway->gameObject()->AddComponent<InitAppflyerController>();
}

