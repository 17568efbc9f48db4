#pragma once
// The victory dialog ("UIGamePlay/systemWin") as the battle controller hands it the result.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SystemWin : public gk::Component {
 public:
  int stars = 0;
  int stage = -1;
  virtual void SetStar(int star, int crrStage, gk::Transform* pointParent);
};
