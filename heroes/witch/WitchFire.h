#pragma once
// The fire witches: bolts that sometimes leave a burning area where they hit; at tier 2 the burn
// takes its values from skills 0 and 2, and skill 1 raises a fire pillar under the target more
// than 10 s after the last one (the timer waits for a target).
#include <string>

#include "heroes/base/HeroesController.h"
#include "heroes/witch/Witch.h"
#include "heroes/witch/WitchRules.h"

class WitchFire1 : public Witch {
 public:
  static constexpr float kBurnChance = 20;  // percent
  static constexpr float kBurnDamage = 10;

  void DealDamage() override;
};

class WitchFire2 : public Witch, public witch_rules::FireState {
 public:
  static constexpr float kBurnChance = 22;  // percent
  static constexpr float kPillarEvery = witch_rules::kPillarEvery;  // seconds, strictly more

  void Update() override;
  void DealDamage() override;
  void FirePillar();
};
