#pragma once
// Tier-0 witch: casts a bolt at the target on the "attack" event.
#include "heroes/base/HeroesController.h"

class Witch : public HeroesController {
 public:
  void Attack() override;
  void DealDamage() override;
};
