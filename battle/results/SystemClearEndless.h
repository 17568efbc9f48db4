#pragma once
// The endless result ("UIGamePlay/systemClearEndless") as the battle controller hands it the wave.
#include "platform/core/Component.h"

class SystemClearEndless : public gk::Component {
 public:
  int wave = 0;
  virtual void SetWave(int wave);
};
