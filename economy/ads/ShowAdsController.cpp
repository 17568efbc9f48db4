/*
 * Counts a battle result when its dialog is made, then chooses between the rating prompt and an
 * interstitial when ShowAds is called. Awake raises countAds first, so the choice includes the
 * current result.
 */
#include "economy/ads/ShowAdsController.h"

#include "economy/ads/AdsVideoController.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "state/GameManager.h"
#include "state/events/EventKeys.h"
#include "state/events/EventManager.h"
#include "state/events/MissionIds.h"

void ShowAdsController::Awake() {
  EventManager::TriggerEvent(EventKeys::kMissionNewbie, NewbieMissionId::kBattlesFinished, 1);
  gk::RatingPrompt& rating = gk::Services::Rating();
  gk::Ref<ShowAdsController> self(this);
  listen_ = rating.onUserAttemptToRate.Add([self] {
    if (ShowAdsController* c = self.Get()) c->OnUserAttemptToRate();
  });
  listenedTo_ = &rating;
  GameManager::countAds += 1;
}

void ShowAdsController::OnDestroy() {
  gk::RatingPrompt& rating = gk::Services::Rating();
  // The id is valid only for the prompt that issued it, so a replaced service is left alone.
  if (listenedTo_ == &rating) rating.onUserAttemptToRate.Remove(listen_);
  listenedTo_ = nullptr;
}

void ShowAdsController::OnUserAttemptToRate() { GameManager::key_rate = 1; }

void ShowAdsController::ShowAds(bool lose) {
  isLose = lose;
  if (GameManager::key_stage <= 0) return;
  // At 5, 10 or 15 results a win asks for a rating and skips the interstitial, even if the prompt
  // fails to show; a defeat goes on to the interstitial.
  if (GameManager::countAds % 5 == 0 && GameManager::key_rate == 0 && !isLose) {
    if (!gk::Services::Rating().Show()) gk::LogInfo("Ads: the rating prompt did not show (no network)");
    return;
  }
  AdsVideoController::ShowAdFull();
}
