#pragma once
// The horse riders: the swing is a charge that runs to the target's height and on; the rider is
// invisible from the charge's start until its attack animation ends.
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"

class SoldierHorse1 : public HeroesController {
 public:
  bool isCharge = false;
  void CheckArrow() override;  // no upgrade hint during a charge
  void EndAnimation() override;
  void DealDamage() override;
  void Attack() override;
};

// Charges with skill 0 added to the blow, skill 1 as extra lifetime and skill 2 as extra speed.
class SoldierHorse2 : public HeroesController {
 public:
  void EndAnimation() override;
  void DealDamage() override;
  void Attack() override;
};

// The arena horse soldier: the skilled stage form's charge, hitting every opposing fighter on its way.
class SoldierHorseArena : public HeroesArena {
 public:
  void EndAnimation() override;
  void DealDamage() override;
  void Attack() override;
};
