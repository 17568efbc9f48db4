#pragma once
// Tier-0 soldier: a melee swing on the "attack" event.
#include "heroes/base/HeroesController.h"

class Soldier : public HeroesController {
 public:
  void Attack() override;
  void DealDamage() override;
};
