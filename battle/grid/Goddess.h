#pragma once
// Stub until the battle-scene lane publishes the goddess statue: only the member enemies call.
#include "platform/core/Component.h"

class Goddess : public gk::Component {
 public:
  void TriggerEnemies() {}
};
