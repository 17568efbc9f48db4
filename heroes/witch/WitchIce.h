#pragma once
// The ice witches. Tier 1 casts an unturned bolt. Tier 2 counts its casts from 1: every cast that
// brings the count to a multiple of 8 is an ice explosion at the target (the 7th, 15th, ...);
// the others are slowing bolts, or with skill 1 freezing bolts on a 10 % roll.
#include <string>

#include "heroes/base/HeroesController.h"

class WitchIce1 : public HeroesController {
 public:
  void Attack() override;
  void DealDamage() override;
};

class WitchIce2 : public HeroesController {
 public:
  static constexpr int kExplosionEvery = 8;
  static constexpr float kExplosionRadius = 1.1f;
  static constexpr float kFreezeChance = 10;  // percent, with skill 1

  int countAtk = 1;
  std::string effAttack2;  // the freezing bolt (template)
  std::string effSkill;    // the ice explosion (template)
  float random = 0;        // percent chance of the freezing bolt

  void Init() override;
  void Attack() override;
  void DealDamage() override;
};
