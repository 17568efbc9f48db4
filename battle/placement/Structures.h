#pragma once
// The hammer hero's battle structures as placement knows them: the cell each stands on and, for
// the base gun and the heater, the damage and radius the hammer hero's skills give them. Their
// battle behaviour is the structures' own.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GridCell;

class HammerStructure : public gk::Component {
 public:
  gk::Ref<GridCell> gridCell;
  float damage = 0;
  float radius = 0;
  void SetData(float _damage, float _radius) {
    damage = _damage;
    radius = _radius;
  }
};

class Anvil : public HammerStructure {};
class BaseGun : public HammerStructure {};
class Heater : public HammerStructure {};
