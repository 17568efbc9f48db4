#pragma once
// The one gateway to the rewarded-video and interstitial service. Screens ask for a video through
// one entry operation each; the gateway records the request (type, placement, requester), asks the
// service to play it, and pays that request when the service reports the reward for its placement.
//
//   AdsVideoController::ShowAdsDoubleCoin(&transform(), this);    // a win dialog asks
//   AdsVideoController::ShowAdsGiftCollect(parent, gift, 3);       // plays "daily_3"
//   AdsVideoController::ShowAdFull();                              // interstitial, or a load
//
// One instance lives across scenes (made with the mission hub at start-up); it listens to the
// service, initialises it and keeps an interstitial loaded. Rules that keep rewards honest:
//   - a reward pays the pending request once, and only for the placement it asked for; a reward
//     with nothing pending, for another placement or a second time pays nothing (logged);
//   - a new request replaces a pending one (logged): of two, the second is paid;
//   - a video closed before its reward waits one second of real time for a late reward; then the
//     request ends unpaid and the continue video (type 1) loses its battle, once;
//   - a requester gone by then is not called (logged), except the free gems (type 0), which are
//     paid into the state; their pop-up shows only while its parent lives.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class VideoRequester;

class AdsVideoController : public gk::Component {
 public:
  // Requester types: which placement a request plays. What a reward does is the requester's own
  // (VideoRequester); only the free gems (type 0) are paid here.
  enum Type {
    kGemGift = 0, kContinue = 1, kDoubleCoin = 2, kDoubleCoinRaid = 3, kPub = 4, kGiftCollect = 5,
    kDoubleDaily = 6, kShopBuyCoin = 7, kRefreshShop = 8, kTurnArena = 9, kLuckyWheel = 10,
  };
  static constexpr int kGemsPerVideo = 30;
  static constexpr double kLateRewardSeconds = 1.0;  // real time: the battle waits at time scale 0
  static const char* Placement(int type);             // type 5: "daily_" without its number

  static inline gk::Ref<AdsVideoController> Instance;
  static inline int type = -1;                 // requester type of the latest request
  static inline gk::Ref<gk::GameObject> pointParent;  // type 0's pop-up parent
  static inline int loadInterstitialCount = 0;

  // ---- the eleven entry operations -------------------------------------------------------------
  static void ShowAds(gk::Transform* posParent);
  static void ShowAdsGamePlay(gk::Transform* posParent, VideoRequester* battle);
  static void ShowAdsDoubleCoin(gk::Transform* posParent, VideoRequester* dialog);
  static void ShowAdsDoubleCoinRaid(gk::Transform* posParent, VideoRequester* dialog);
  static void ShowAdsPub(gk::Transform* posParent, VideoRequester* pub);
  static void ShowAdsGiftCollect(gk::Transform* posParent, VideoRequester* gift, int id);
  static void ShowAdsDoubleDaily(gk::Transform* posParent, VideoRequester* daily);
  static void ShowAdsShopBuyCoin(gk::Transform* posParent, VideoRequester* buyCoin);
  static void ShowAdsRefreshShop(gk::Transform* posParent, VideoRequester* shop);
  static void ShowAdsTurnArena(gk::Transform* posParent, VideoRequester* arena);
  static void ShowAdsLuckyWheel(gk::Transform* posParent, VideoRequester* wheel);

  static bool IsRewardedAdReady();
  static void ShowAdFull();
  static void ShowNotificeFailLoadAds(gk::Transform* posParent);

  // ---- the service's events ----------------------------------------------------------------------
  void RewardedVideoAdRewardedEvent(const std::string& placement);
  void RewardedVideoAdClosedEvent();
  void InterstitialAdLoadFailedEvent(const std::string& error);
  void InterstitialAdClosedEvent();

  // At the title's start-up, beside the mission hub: the gateway (kept across scenes; a second call
  // finds it alive) and, once per process, the attribution start.
  static void MakeAtStartup();
  static bool HasPendingRequest();
  // The battle's requests (continue, double coin, result step) come through here.
  static void InstallForBattle();
  // Forgets the request state (the engine's reset between test sessions).
  static void ResetRequests();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  static void Request(int type, gk::Transform* posParent, VideoRequester* requester, std::string placement, int giftId);
  static void ExpireClosed(const char* why);
  bool duplicate_ = false;
  int listen_[4] = {0, 0, 0, 0};
  void* listenedTo_ = nullptr;  // the service the handlers were added to
};
