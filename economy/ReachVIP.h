#pragma once
// The VIP level-up pop-up ("Main/reachVIP"): grows in, enables its close button after 2 s, shrinks
// away and destroys itself when closed.
#include "platform/core/Component.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "state/currency/VipLevelView.h"

class ReachVIP : public gk::Component, public VipLevelView {
 public:
  gk::Text* textVIP = nullptr;
  gk::Text* textReachVIP = nullptr;
  gk::Transform* board = nullptr;
  gk::Button* buttonClose = nullptr;

  void SetVIP(int levelVIP) override;
  void Start() override;
  void OnclickClose();
  void EnableClose();
};
