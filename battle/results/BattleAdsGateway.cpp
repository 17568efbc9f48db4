/*
 * Forwards each advertisement request of a battle to the gateway object held in one function-local
 * static. The ShowAds functions and EndOfBattleAds::AddTo look the gateway up on every call, so a
 * gateway installed later takes effect at once. A request that finds none is answered here, on the
 * spot, instead of being queued.
 */
#include "battle/results/BattleAdsGateway.h"

#include <utility>

#include "battle/results/SystemWin.h"
#include "battle/results/SystemWinRaid.h"
#include "battle/scene/UIGamePlayController.h"
#include "platform/core/Log.h"
#include "platform/i18n/Localization.h"
#include "state/GameManager.h"

namespace {

// Built on the first call, so Install can run during static initialisation elsewhere without
// depending on file order.
std::unique_ptr<BattleAdsGateway>& Gateway() {
  static std::unique_ptr<BattleAdsGateway> gateway;
  return gateway;
}

void NoGateway(const char* what, gk::Transform* posParent) {
  gk::LogWarning(std::string("Ads: no advertisement gateway for the ") + what + "; nothing requested");
  GameManager::ShowNotification(gk::Localization::Get(BattleAdsGateway::kFailTerm), posParent);
}

}  // namespace

void EndOfBattleAds::ShowAds(EndOfBattleAds* controller, bool isLose) {
  if (controller != nullptr) controller->ShowAds(isLose);
}

EndOfBattleAds* EndOfBattleAds::AddTo(gk::GameObject& dialog) {
  BattleAdsGateway* gateway = BattleAdsGateway::Installed();
  return gateway != nullptr ? gateway->AddEndStep(dialog) : nullptr;
}

void BattleAdsGateway::ShowAdsGamePlay(gk::Transform* posParent, UIGamePlayController* battle) {
  if (BattleAdsGateway* g = Installed()) return g->RequestContinue(posParent, battle);
  // Reached only when no gateway took the request, so the battle is not lost here while a video is
  // pending.
  if (battle != nullptr) battle->Lose();
  NoGateway("continue video", posParent);
}

void BattleAdsGateway::ShowAdsDoubleCoin(gk::Transform* posParent, SystemWin* dialog) {
  if (BattleAdsGateway* g = Installed()) return g->RequestDoubleCoin(posParent, dialog);
  NoGateway("double-coin video", posParent);
}

void BattleAdsGateway::ShowAdsDoubleCoinRaid(gk::Transform* posParent, SystemWinRaid* dialog) {
  if (BattleAdsGateway* g = Installed()) return g->RequestDoubleCoinRaid(posParent, dialog);
  NoGateway("raid double-coin video", posParent);
}

BattleAdsGateway* BattleAdsGateway::Installed() { return Gateway().get(); }

// Replacing the holder destroys the former gateway, so a pointer from Installed must not be kept
// across this call.
void BattleAdsGateway::Install(std::unique_ptr<BattleAdsGateway> gateway) { Gateway() = std::move(gateway); }
