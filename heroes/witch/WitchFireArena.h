#pragma once
// The arena fire witch: a fireball at the target, one in five carrying the burn mark (stat0 its
// burst); with skill 2 a fire pillar (stat1, radius 1.2) under the target more than 10 s after the
// last, counted from its first frame whatever held its step, and waiting for a target.
#include "heroes/arena/HeroesArena.h"
#include "heroes/witch/WitchState.h"

class WitchFireArena : public HeroesArena, public witch_rules::FireState {
 public:
  static constexpr float kBurnChance = 20;  // percent, strictly below

  void ReadRow(const UnitRow& row) override;
  void Update() override;
  void DealDamage() override;
  void FirePillar();
};
