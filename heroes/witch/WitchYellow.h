#pragma once
// The lightning witches strike their target directly and lay a streak to it. Tier 2 stores power
// (timeCool a second, up to 15): while it holds 3 or more it strikes every 0.4 s, each strike
// spending 1; against an enemy under 25 % health it adds dmgAdd (skill 0 + skill 2 % of damage).
// A charging effect shows after more than 3 s without a target while the store is not full.
#include "heroes/base/HeroesController.h"
#include "heroes/witch/Witch.h"
#include "heroes/witch/WitchForms.h"

namespace gk {
class Image;
}

class WitchYellow1 : public Witch {
 public:
  void DealDamage() override;
};

class WitchYellow2 : public witch_forms::YellowCaster<Witch> {
 public:
  static constexpr float kWeakPercent = 25;  // health percent below which dmgAdd counts
  static constexpr float kGaugeBelowBar = 0.12f;  // the gauge stands this far under the health bar

  void FindTarget() override;
  void DealDamage() override;

  // The gauge on a template: a small world-space bar at `offset` above the unit's origin.
  static gk::Image* AddPowerGauge(gk::GameObject& unit, gk::Vector3 offset);
};
