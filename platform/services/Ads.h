#pragma once
// Rewarded and interstitial advertisements, and the store-rating prompt.
#include <string>

#include "platform/services/ServiceSignal.h"

namespace gk {

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void Init(std::string appKey) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ValidateIntegration() = 0;  // writes the service's diagnostic to the log

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(std::string placement) = 0;  // events: onRewarded, onRewardedClosed

  virtual void LoadInterstitial() = 0;      // events: onInterstitialReady or onInterstitialLoadFailed
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;      // event: onInterstitialClosed

  // The player bought ad removal: interstitials are no longer loaded or shown (rewarded videos,
  // which the player asks for, still are).
  virtual void RemoveAds() = 0;
  virtual bool AdsRemoved() const = 0;

  ServiceSignal<const std::string&> onRewarded;          // placement of the earned reward
  ServiceSignal<> onRewardedClosed;
  ServiceSignal<> onInterstitialReady;
  ServiceSignal<const std::string&> onInterstitialLoadFailed;  // the service's error
  ServiceSignal<> onInterstitialClosed;
};

class RatingPrompt {
 public:
  virtual ~RatingPrompt() = default;
  virtual bool IsNetworkReachable() const = 0;
  // Shows the prompt when the network is reachable; false when it did not show.
  virtual bool Show() = 0;
  ServiceSignal<> onUserAttemptToRate;
};

}  // namespace gk
