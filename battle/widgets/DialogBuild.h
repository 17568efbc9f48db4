#pragma once
// The build dialog of a selected cell. The battle controller only hides it here; its pages and purchases come with the build
// panels.
#include "platform/core/Component.h"

class DialogBuild : public gk::Component {
 public:
  void HideUITypeBuild();
};
