#pragma once
// The family default of the kinds that strike in melee: on the "attack" event of its attack the
// enemy hits the hero taunting it. A kind that strikes so derives from this base and overrides
// only what is its own (a timer, a death, a walk); the base enemy deals nothing.
#include "enemies/EnemiesController.h"

class MeleeEnemy : public EnemiesController {
 public:
  void DealDamage() override { AttackTargetTaunt(); }
};
