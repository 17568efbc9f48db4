#pragma once
// Stub until the battle-scene lane publishes the grid cell.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GridCell : public gk::Component {
 public:
  int typeCell = 0;
  gk::Ref<gk::GameObject> childen;
};
