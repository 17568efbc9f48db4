#pragma once
// The horse riders: the swing is a charge that runs to the target's height and on; the rider is
// invisible from the charge's start until its attack animation ends.
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/rules/Soldiers.h"

// What every rider shares over its form's base: the "attack" clip and the rider shown again when
// it ends. A kind gives its charge (DealDamage).
template <class Form>
class HorseSoldier : public Form {
 public:
  void Attack() override { this->SetAnim("attack", false); }
  void EndAnimation() override { soldier_rules::ShowRider(*this); }
};

class SoldierHorse1 : public HorseSoldier<HeroesController> {
 public:
  bool isCharge = false;
  void CheckArrow() override;  // no upgrade hint during a charge
  void EndAnimation() override;
  void DealDamage() override;
};

// Charges with skill 0 added to the blow, skill 1 as extra lifetime and skill 2 as extra speed.
class SoldierHorse2 : public HorseSoldier<HeroesController> {
 public:
  void DealDamage() override;
};

// The arena horse soldier: the skilled stage form's charge, hitting every opposing fighter on its way.
class SoldierHorseArena : public HorseSoldier<HeroesArena> {
 public:
  void DealDamage() override;
};
