#pragma once
// The in-battle tool bar on the controller's object. The revive uses its bomb.
#include "platform/core/Component.h"

class ToolGameController : public gk::Component {
 public:
  int bombsDropped = 0;
  virtual void UseBombKill();  // a falling bomb and its explosion, without damage
};
