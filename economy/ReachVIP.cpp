/*
 * Fills in and animates a pop-up; a widget pointer left null just skips its part.
 */
#include "economy/ReachVIP.h"

#include "platform/i18n/Localization.h"
#include "platform/tween/TransformTweens.h"

void ReachVIP::SetVIP(int levelVIP) {
  if (textVIP != nullptr) textVIP->text = std::to_string(levelVIP);
  if (textReachVIP != nullptr)
    textReachVIP->text = gk::Localization::Get("Notification/Notifice_ReachVIP") + " " + std::to_string(levelVIP);
}

void ReachVIP::Start() {
  if (board != nullptr) {
    // Starts flat, so the tween can open it from height 0 to 1.
    board->localScale = {1, 0, 1};
    gk::DOScaleY(*board, 1, 0.25f).SetEase(gk::Ease::Linear);
  }
  if (buttonClose != nullptr) buttonClose->interactable = false;
  GK_INVOKE(EnableClose, 2.0f);
}

void ReachVIP::EnableClose() {
  if (buttonClose != nullptr) buttonClose->interactable = true;
}

void ReachVIP::OnclickClose() {
  if (board == nullptr) {
    gk::Destroy(gameObject());
    return;
  }
  // The callback runs half a second later and looks the object up again, in case it is already
  // gone by then.
  gk::Ref<gk::GameObject> self(gameObject());
  gk::DOScaleY(*board, 0, 0.5f).SetEase(gk::Ease::Linear).OnComplete([self] {
    if (gk::GameObject* go = self.Get()) gk::Destroy(go);
  });
}
