// The battle's face of the ad gateway: the battle asks through BattleAdsGateway (it cannot see
// economy/), and its requesters are VideoRequesters, so the gateway itself needs no battle header.
#include <memory>

#include "battle/results/BattleAdsGateway.h"
#include "economy/ads/AdsVideoController.h"
#include "economy/ads/ShowAdsController.h"

namespace {

// The battle's face of the gateway.
class BattleBridge final : public BattleAdsGateway {
 public:
  void RequestContinue(gk::Transform* p, VideoRequester* battle) override {
    AdsVideoController::ShowAdsGamePlay(p, battle);
  }
  void RequestDoubleCoin(gk::Transform* p, VideoRequester* dialog) override {
    AdsVideoController::ShowAdsDoubleCoin(p, dialog);
  }
  void RequestDoubleCoinRaid(gk::Transform* p, VideoRequester* dialog) override {
    AdsVideoController::ShowAdsDoubleCoinRaid(p, dialog);
  }
  EndOfBattleAds* AddEndStep(gk::GameObject& dialog) override { return dialog.AddComponent<ShowAdsController>(); }
};

}  // namespace

void AdsVideoController::InstallForBattle() { BattleAdsGateway::Install(std::make_unique<BattleBridge>()); }
