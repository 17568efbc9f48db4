#pragma once
// A trap the sea monster lays on the ship (layer "TrapOcopus"); a repair sailor's hit removes it
// and gives the ship back some health.
#include "platform/core/Component.h"

class TrapOcopus : public gk::Component {
 public:
  void DestroyMySefl();  // raises "SaveShip", then the trap is destroyed
};
