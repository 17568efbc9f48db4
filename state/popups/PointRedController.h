#pragma once
// Blinks the red notification dot it sits on: visible 0.75 s, invisible 0.25 s, for as long as the
// object lives. Timed calls in scaled time, so a paused game freezes the blink.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

class PointRedController : public gk::Component {
 public:
  gk::Ref<gk::Image> image;  // the dot, taken from this object when created

  static constexpr float kVisibleSeconds = 0.75f;
  static constexpr float kHiddenSeconds = 0.25f;

  void Awake() override;
  void Start() override;
  void ColorNormal();
  void ColorZero();
};
