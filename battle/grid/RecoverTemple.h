#pragma once
// Stub until the battle-scene lane publishes the temple: only the member enemies call.
#include "platform/core/Component.h"

class RecoverTemple : public gk::Component {
 public:
  void StartSpawnSoldier() {}
};
