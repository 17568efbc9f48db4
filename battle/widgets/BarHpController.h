#pragma once
// Stub until the battle-scene lane publishes the HP bar: only the members units call.
#include "platform/core/Component.h"

class BarHpController : public gk::Component {
 public:
  float HpMax = 0;
  float hpOld = 0;
  void SetHpMax(float max) {
    HpMax = max;
    hpOld = max;
  }
  void SetClipHp(float current) { hpOld = current; }
  void ShowBar() {}
  void HideBarHP() {}
};
