#pragma once
// What the battle controller hands to its result dialogs when it creates them. The dialogs
// themselves (stars, rewards, buttons) come with the results work; each implements the one
// operation the controller calls.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SystemWin : public gk::Component {
 public:
  int stars = 0;
  int stage = -1;
  virtual void SetStar(int star, int stage, gk::Transform* pointParent);
};

class SystemLose : public gk::Component {
 public:
  gk::Ref<gk::GameObject> pointParent;
};

class SystemClearEndless : public gk::Component {
 public:
  int wave = 0;
  virtual void SetWave(int wave);
};
