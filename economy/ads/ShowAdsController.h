#pragma once
// The end-of-battle advertisement step on every result dialog (win, defeat, endless clear, arena
// result). Made with its dialog: counts the result (`GameManager::countAds`), raises the newbie
// mission (3, 1) and, while it lives, hears the rating prompt's "tried to rate".
//
//   ShowAds(false)   nothing before the first clear; the rating prompt on every fifth result when
//                    not rated and not a defeat; otherwise an interstitial (AdsVideoController)
#include "battle/results/BattleAdsGateway.h"

class ShowAdsController : public EndOfBattleAds {
 public:
  bool isLose = false;  // the last ShowAds call's argument

  void ShowAds(bool isLose) override;
  void OnUserAttemptToRate();

  void Awake() override;
  void OnDestroy() override;

 private:
  int listen_ = -1;
  void* listenedTo_ = nullptr;
};
