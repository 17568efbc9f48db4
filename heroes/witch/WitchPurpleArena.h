#pragma once
// The arena arcane witch: an arcane bolt at the target, and on a roll above 100 - stat2 two more
// aimed 0.2 below-left and above-right of it. Its free-upgrade charger sets the global grant every
// stat0 seconds of a running round as the stage form does (nothing in the arena reads it; the stage
// battle clears it when it starts). With skill 2 its intelligence aura raises the fighters of its
// own side of weapon kind 2 within its reach by stat1, found once they stand on their side's
// layer, and lowers them again when the witch dies.
#include "heroes/arena/HeroesArena.h"
#include "heroes/witch/WitchForms.h"

class WitchPurpleArena : public witch_forms::PurpleCaster<HeroesArena> {
 public:
  // The aura's search waits until every fighter spawned with the witch has taken its layer.
  static constexpr float kAuraDelay = kLayerDelay + 0.05f;

  void Init() override;
  void RemoveClone() override;  // the base's death hook
  void MinusAddIntell(int type) override;

 private:
  bool auraOn_ = false;
};
