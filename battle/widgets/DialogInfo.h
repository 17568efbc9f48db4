#pragma once
// The hero information panel. The battle controller only hides it here; its pages and purchases come with the build
// panels.
#include "platform/core/Component.h"

class DialogInfo : public gk::Component {
 public:
  void HideUIInformation();
};
