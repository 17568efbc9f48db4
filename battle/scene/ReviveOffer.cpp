#include "battle/scene/ReviveOffer.h"

#include "battle/scene/UIGamePlayController.h"
#include "battle/results/BattleAdsGateway.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/records/VipInfo.h"

void DefaultGiftLose::SetParamGamePlay(gk::Transform* parent, UIGamePlayController* controller) {
  pointParent = parent != nullptr ? parent->gameObject() : nullptr;
  uiGamePlay = controller;
}

void DefaultGiftLose::OnclickAccept() {
  if (answered_) return;
  auto vip = DataController::GetInfoVip();
  if (vip && vip->levelVIP > 4) {
    answered_ = true;
    if (UIGamePlayController* c = uiGamePlay.Get()) c->ContinueGame();
    Close();
    return;
  }
  answered_ = true;
  // The gateway continues the battle when the video is watched, and loses it when the video is
  // closed unwatched or none can be shown.
  BattleAdsGateway::ShowAdsGamePlay(pointParent ? &pointParent->transform() : nullptr, uiGamePlay.Get());
  Close();
}

void DefaultGiftLose::OnclickRefuse() {
  answered_ = true;
  if (UIGamePlayController* c = uiGamePlay.Get()) c->Lose();
  Close();
}

void DefaultGiftLose::Close() { gk::Destroy(gameObject()); }
