#pragma once
// The plain melee fighter: on the "attack" event of its attack it hits the hero taunting it. Rows
// whose own class is not built yet play as this one.
#include "enemies/EnemiesController.h"

class PlainMelee : public EnemiesController {
 public:
  void DealDamage() override { AttackTargetTaunt(); }
};
