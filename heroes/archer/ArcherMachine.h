#pragma once
// The machine bows shoot fans of arrows at two thirds of the attack each.
#include "heroes/archer/ArcherShot.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Routine.h"

// A fan of 3, of 5 from a tree.
class ArcherMachine1 : public HeroesController, public ArcherShot {
 public:
  void DealDamage() override;
  void Attack() override;
  void Shoot3Bullet();
  void Shoot5Bullet();
};

// A fan of 4, or with skill 1 % chance of 5 (5 or 6 from a tree); regains skill 0 health every
// second (waking when full). With skill 2 every 7th attack is instead a burst of 8 arrows 0.04 s
// apart at a third of the attack each; the burst counts as no attack.
class ArcherMachine2 : public HeroesController, public ArcherShot {
 public:
  static constexpr int kBurstEvery = archer_rules::kVolleyEvery;
  static constexpr int kBurst = archer_rules::kVolley;
  static constexpr float kBurstGap = archer_rules::kVolleyGap;
  static constexpr float kRecoverEvery = 1.0f;
  int countAttack = 1;

  void Init() override;
  void DealDamage() override;
  void Attack() override;
  void Fake() override;
  void RecoverHp();
  void Shoot4Bullet();
  void Shoot5Bullet();
  void Shoot6Bullet();
  gk::Routine ShowSkill();
};
