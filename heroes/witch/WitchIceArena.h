#pragma once
// The arena ice witch: its attack count starts at 1, so the 7th and then every 8th attack is the
// area skill at the target (stat0 + intell, radius 1.1) instead of a bolt; other attacks are the
// exploding ice bolt (its burst grows by stat2 percent), or with skill 2 on a 10 % roll the
// alternative bolt.
#include "heroes/arena/HeroesArena.h"
#include "heroes/witch/WitchForms.h"

class WitchIceArena : public witch_forms::IceCaster<HeroesArena> {
 public:
  void ReadRow(const UnitRow& row) override;
};
