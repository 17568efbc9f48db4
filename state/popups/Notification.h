#pragma once
// The toast: one line that slides in, stays 1.5 s and slides out (or rises), then removes itself.
// GameManager::ShowNotification creates it from "NotificeToast"; only one exists at a time. Every
// motion runs in scaled game time, so a paused game holds the toast on screen.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

class Notification : public gk::Component {
 public:
  int typeBoard = 0;                   // 0 slide; any other value rise
  gk::Ref<gk::Text> textNotifice;      // the message
  gk::Ref<gk::RectTransform> Board;    // the panel that moves (its image fades)

  static constexpr float kSlideSeconds = 0.15f;
  static constexpr float kWaitSeconds = 1.5f;
  static constexpr float kRiseSeconds = 1.0f;

  void Start() override;
  void OnDisable() override;  // a replaced toast stops at once: no pending motion runs

  void SettextNoti(const std::string& noti);
  void CompleteMoveX();
  gk::Routine AfterMoveX();
  void DestroyObject();

 private:
  void KillMotions();
  gk::Tween move_, fade_;
};
