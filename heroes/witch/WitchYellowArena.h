#pragma once
// The arena lightning witch: it strikes its target at once and lays a streak to it. Power grows by
// timeCool every second from its start (0.25, or with skill 1 0.25 x stat0 / 100), shown on its
// power bar, up to 15: with 3 or more it attacks every 0.4 s, each attack spending 1. A target below
// 25 % of its health takes the execute bonus dmgAdd (stat0 + stat2 % of damage) on top. A charge
// effect shows after more than 3 s without a target while the store is not full.
#include "heroes/arena/HeroesArena.h"
#include "heroes/witch/WitchForms.h"

namespace gk {
class Image;
}

class WitchYellowArena : public witch_forms::YellowCaster<HeroesArena> {
 public:
  static constexpr float kExecuteBelow = 0.25f;  // of the target's health, strictly below

  void ReadRow(const UnitRow& row) override;
  void FindTarget() override;
  void DealDamage() override;
};
