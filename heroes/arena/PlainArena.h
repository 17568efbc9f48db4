#pragma once
// The fighter a kind starts from, and the stand-in for the kinds that have no class of their own
// yet: it plays "attack" and, on the clip's "attack" event, fires its effAttack at the target
// (a melee kind without one hits in place) or, as a healer, heals it; every fourth attack is a
// "skill" whose event hits every opposing fighter within its reach.
#include "heroes/arena/HeroesArena.h"

class PlainArena : public HeroesArena {
 public:
  static constexpr int kSkillEvery = 4;
  static constexpr float kShotForce = 300.0f;

  int countAtk = 0;

  void Attack() override;
  void DealDamage() override;
  void Skill() override;
};
