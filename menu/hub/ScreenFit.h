#pragma once
// Sets GameManager::aspectRatio from the screen when a menu scene wakes, by the battle's screen-fit
// rule: (screen width / height) / (1136 / 640), at least 0.77. Screens and pop-ups opened in the
// scene are widened by it, so without it they keep the start-up value and come out stretched.
#include "platform/core/Component.h"

class ScreenFit : public gk::Component {
 public:
  static constexpr float kDesignWidth = 1136.0f;
  static constexpr float kDesignHeight = 640.0f;
  static constexpr float kLeast = 0.77f;

  void Awake() override;
  static float Factor(float screenW, float screenH);
};
