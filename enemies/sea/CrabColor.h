#pragma once
// A colour crab: when it dies it leaves its gem (its effAttack template) on the path, where every
// enemy that crosses it in the next 20 s gets the gem's buff. Leaking or being cleared leaves none.
#include "enemies/EnemiesController.h"
#include "enemies/MeleeEnemy.h"

class CrabColor : public MeleeEnemy {
 public:
  void Death(bool isAddGold) override;
};
