#pragma once
// Stub until the battle-scene lane publishes the pirate spots.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class PointWaterPirate : public gk::Component {
 public:
  std::vector<gk::Ref<gk::GameObject>> listTarget;  // enemies at the pirate spots
};
