#pragma once
// Breakable ice on a frozen hero: 5 s after it starts it breaks, frees the hero and goes.
#include "platform/core/Component.h"

class HeroesController;

class FreezeCanBreak : public gk::Component {
 public:
  static constexpr float kHold = 5.0f;
  gk::Ref<HeroesController> heroCon;

  void SetParam(HeroesController* hero);
  void Start() override;
  void BreakFreeze();
};
