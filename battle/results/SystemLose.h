#pragma once
// The defeat dialog ("UIGamePlay/systemLose") as the battle controller sets it up.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SystemLose : public gk::Component {
 public:
  gk::Ref<gk::GameObject> pointParent;  // where its toasts go
};
