#pragma once
// Stub until the battle-scene lane publishes the fog tile.
#include "platform/core/Component.h"

class Fog : public gk::Component {
 public:
  bool shown = false;
  void ShowGrid() { shown = true; }
};
