#pragma once
// The arcane witches. Tier 1 casts a bolt. Tier 2 sometimes casts three (skill 2 percent), grants
// the player a free build or upgrade every skill-0 seconds of battle (one pending at a time), and
// gives the nearby heroes of attack kind 2 skill 1 of intelligence while it stands.
#include "heroes/base/HeroesController.h"
#include "heroes/witch/Witch.h"
#include "heroes/witch/WitchForms.h"

struct EventParam;

class WitchPurple1 : public Witch {
 public:
  void DealDamage() override;
};

class WitchPurple2 : public witch_forms::PurpleCaster<Witch> {
 public:
  void Init() override;
  void MinusAddIntell(int type) override;
};
