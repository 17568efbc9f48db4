#pragma once
// Tier-0 priest: a healer (template isBuff, isHealing): heals its hero target by the hit roll.
#include "heroes/base/HeroesController.h"

class Priest : public HeroesController {
 public:
  void Attack() override;
  void DealDamage() override;
};
