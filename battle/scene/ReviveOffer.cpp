#include "battle/scene/ReviveOffer.h"

#include "battle/scene/UIGamePlayController.h"
#include "platform/services/Services.h"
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
  gk::Ads& ads = gk::Services::Ads();
  if (!ads.IsRewardedVideoAvailable()) {
    GameManager::ShowNotification("Notification/Notifice_FailLoadAds", pointParent ? &pointParent->transform() : nullptr);
    OnclickRefuse();
    return;
  }
  answered_ = true;
  // The video answers later: the reward continues the battle, a close without it loses it.
  gk::Ref<DefaultGiftLose> self(this);
  auto rewarded = std::make_shared<bool>(false);
  auto ids = std::make_shared<std::pair<int, int>>(0, 0);
  auto finish = [self, ids]() {
    gk::Ads& a = gk::Services::Ads();
    a.onRewarded.Remove(ids->first);
    a.onRewardedClosed.Remove(ids->second);
    if (DefaultGiftLose* d = self.Get()) d->Close();
  };
  ids->first = ads.onRewarded.Add([self, rewarded, finish](const std::string& placement) {
    if (placement != kPlacement || *rewarded) return;
    *rewarded = true;
    if (DefaultGiftLose* d = self.Get())
      if (UIGamePlayController* c = d->uiGamePlay.Get()) c->ContinueGame();
    finish();
  });
  ids->second = ads.onRewardedClosed.Add([self, rewarded, finish]() {
    if (!*rewarded)
      if (DefaultGiftLose* d = self.Get())
        if (UIGamePlayController* c = d->uiGamePlay.Get()) c->Lose();
    finish();
  });
  ads.ShowRewardedVideo(kPlacement);
}

void DefaultGiftLose::OnclickRefuse() {
  answered_ = true;
  if (UIGamePlayController* c = uiGamePlay.Get()) c->Lose();
  Close();
}

void DefaultGiftLose::Close() { gk::Destroy(gameObject()); }
