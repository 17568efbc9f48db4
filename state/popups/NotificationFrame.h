#pragma once
// Pop-ups get the local scale (GameManager::aspectRatio, 1, 1) from their opener. The content of our
// templates is laid out in canvas pixels, so the pop-up's frame undoes that x factor each frame and
// the board keeps its proportions whatever factor the scene uses.
#include "platform/core/Component.h"

class NotificationFrame : public gk::Component {
 public:
  void Awake() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void Fit();
};
