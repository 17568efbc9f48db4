#pragma once
// Stub until the battle-scene lane publishes the map's paths.
#include <vector>

#include "enemies/movement/MovementEnemies.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class PathMapController : public gk::Component {
 public:
  WaypointList listPath, listPath2, listPath3;
  std::vector<gk::Ref<gk::GameObject>> target;
};
