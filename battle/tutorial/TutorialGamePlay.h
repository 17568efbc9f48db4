#pragma once
// Stub until the battle-scene lane publishes the battle tutorial.
#include "platform/core/Component.h"

class TutorialGamePlay : public gk::Component {
 public:
  void CheckTutorial() {}
  void TipTutorialClown() {}
  void TipTutorialAwake() {}
  void TutorialUpgradeArcher() {}
  void TutorialNextWave() {}
};
