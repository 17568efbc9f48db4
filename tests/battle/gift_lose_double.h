#pragma once
// The battle's tests stand in their own continue offer at "UIGamePlay/systemGiftLose": accepting
// continues at once above VIP 4, else asks the battle's ad seam for the continue video; refusing
// loses. Same object names as the game's dialog, so play scripts tap the same buttons.
#include "battle/BattlePaths.h"
#include "battle/results/BattleAdsGateway.h"
#include "battle/scene/ReviveOffer.h"
#include "battle/scene/UIGamePlayController.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "state/DataController.h"
#include "state/records/VipInfo.h"
#include "state/ui/UiKit.h"

class GiftLoseDouble : public gk::Component, public ReviveOfferDialog {
 public:
  gk::Ref<gk::GameObject> pointParent;
  gk::Ref<UIGamePlayController> uiGamePlay;

  void SetParamGamePlay(gk::Transform* parent, UIGamePlayController* controller) override {
    pointParent = parent != nullptr ? parent->gameObject() : nullptr;
    uiGamePlay = controller;
  }
  void OnclickAccept() {
    if (answered_) return;
    answered_ = true;
    auto vip = DataController::GetInfoVip();
    if (vip && vip->levelVIP > 4) {
      if (UIGamePlayController* c = uiGamePlay.Get()) c->ContinueGame();
    } else {
      BattleAdsGateway::ShowAdsGamePlay(pointParent ? &pointParent->transform() : nullptr, uiGamePlay.Get());
    }
    gk::Destroy(gameObject());
  }
  void OnclickRefuse() {
    answered_ = true;
    if (UIGamePlayController* c = uiGamePlay.Get()) c->Lose();
    gk::Destroy(gameObject());
  }

  static void Build(gk::GameObject& root) {
    UiKit::Stretch(&root, "Shade")->AddComponent<gk::Image>()->color = gk::Color(0, 0, 0, 0.6f);
    gk::EnsureRect(&root)->Stretch();
    gk::GameObject* board = UiKit::Panel(&root, "Board", {0, 0}, {600, 380}, UiKit::kPanelColor)->gameObject();
    auto* offer = root.AddComponent<GiftLoseDouble>();
    UiKit::TextButton(board, "BtnAccept", "UIText/UI_ReviveAccept", {-130, -110}, {220, 74}, gk::Bind(offer, &GiftLoseDouble::OnclickAccept));
    UiKit::TextButton(board, "BtnRefuse", "UIText/UI_ReviveRefuse", {130, -110}, {220, 74}, gk::Bind(offer, &GiftLoseDouble::OnclickRefuse));
  }
  static void Install() { gk::Templates::Replace(BattlePaths::kSystemGiftLose, Build); }

 private:
  bool answered_ = false;
};
