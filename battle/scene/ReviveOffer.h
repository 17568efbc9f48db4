#pragma once
// The revive offer the controller opens at the first hearts-out of a campaign battle. The dialog
// of "UIGamePlay/systemGiftLose" carries a component implementing ReviveOfferDialog; accepting
// calls the controller's ContinueGame, refusing (or no rewarded video) its Lose.
//
// The battle ships a default dialog: accepted at once at a VIP level above 4, otherwise through the
// advertisement gateway's continue video (BattleAdsGateway), which continues or loses the battle.
// The economy may register its own dialog at the same path.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class UIGamePlayController;

class ReviveOfferDialog {
 public:
  virtual ~ReviveOfferDialog() = default;
  virtual void SetParamGamePlay(gk::Transform* parent, UIGamePlayController* controller) = 0;
};

class DefaultGiftLose : public gk::Component, public ReviveOfferDialog {
 public:
  gk::Ref<gk::GameObject> pointParent;
  gk::Ref<UIGamePlayController> uiGamePlay;

  void SetParamGamePlay(gk::Transform* parent, UIGamePlayController* controller) override;
  void OnclickAccept();
  void OnclickRefuse();

 private:
  void Close();
  bool answered_ = false;
};
