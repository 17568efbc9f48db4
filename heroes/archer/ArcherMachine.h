#pragma once
// The machine bows shoot fans of arrows at two thirds of the attack each.
#include "heroes/archer/ArcherForms.h"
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
// second. With skill 2 every 7th attack is instead a burst of 8 arrows 0.04 s apart at a third of
// the attack each. The machine bow that the arena's machine archer shares (archer_forms::MachineBow).
class ArcherMachine2 : public archer_forms::MachineBow<HeroesController> {
 public:
  static constexpr int kBurstEvery = archer_rules::kVolleyEvery;
  static constexpr int kBurst = archer_rules::kVolley;
  static constexpr float kBurstGap = archer_rules::kVolleyGap;
};
