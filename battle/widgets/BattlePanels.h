#pragma once
// The build and upgrade panels of the battle scene as the controller drives them: it only hides
// them here; their pages and purchases come with the build panels.
#include "platform/core/Component.h"

class DialogBuild : public gk::Component {
 public:
  void HideUITypeBuild();
};

class CircleUpgrade : public gk::Component {
 public:
  void HideCircle();
};

class DialogUpgradePower : public gk::Component {
 public:
  void HideUITypeUpgrade();
};

class DialogInfo : public gk::Component {
 public:
  void HideUIInformation();
};
