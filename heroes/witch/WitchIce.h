#pragma once
// The ice witches. Tier 1 casts an unturned bolt. Tier 2 counts its casts from 1: every cast that
// brings the count to a multiple of 8 is an ice explosion at the target (the 7th, 15th, ...);
// the others are slowing bolts, or with skill 1 freezing bolts on a 10 % roll.
#include <string>

#include "heroes/base/HeroesController.h"
#include "heroes/witch/Witch.h"
#include "heroes/witch/WitchForms.h"

class WitchIce1 : public Witch {
 public:
  void DealDamage() override;
};

class WitchIce2 : public witch_forms::IceCaster<Witch> {};
