#pragma once
// The anvil power-upgrade dialog. The battle controller only hides it here; its pages and purchases come with the build
// panels.
#include "platform/core/Component.h"

class DialogUpgradePower : public gk::Component {
 public:
  void HideUITypeUpgrade();
};
