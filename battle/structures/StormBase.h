#pragma once
// The map's storm button as the controller opens and closes it.
#include "platform/core/Component.h"

class StormBase : public gk::Component {
 public:
  bool isOpen = false;
  virtual void ClickStormBase();
  virtual void ClickStormBaseOut();
};
