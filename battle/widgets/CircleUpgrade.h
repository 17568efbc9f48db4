#pragma once
// The upgrade ring around a selected hero. The battle controller only hides it here; its pages and purchases come with the build
// panels.
#include "platform/core/Component.h"

class CircleUpgrade : public gk::Component {
 public:
  void HideCircle();
};
