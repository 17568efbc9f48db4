#pragma once
// The plain and poison archers: the tier-0 pattern with their own melee sound, the plain archer's
// volley and the poison arrows.
#include "heroes/archer/ArcherForms.h"
#include "heroes/archer/ArcherShot.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Routine.h"

class ArcherNormal1 : public archer_forms::RangeBow<HeroesController> {};

// Tier 2: the volley bow that the arena's normal archer shares (archer_forms::VolleyBow).
class ArcherNormal2 : public archer_forms::VolleyBow<HeroesController> {
 public:
  static constexpr int kVolley = archer_rules::kVolley;
  static constexpr float kVolleyGap = archer_rules::kVolleyGap;
};

// Poison arrows: 12 at tier 1, 16 + skill 0 + skill 1 at tier 2; a dagger up close.
class ArcherPoison1 : public HeroesController, public ArcherShot {
 public:
  static constexpr int kPoison = 12;
  void DealDamage() override;
  void DealDamage1() override;
  void Attack() override;
};

// Tier 2: the poison bow that the arena's poison archer shares (archer_forms::PoisonBow).
class ArcherPoison2 : public archer_forms::PoisonBow<HeroesController> {
 public:
  static constexpr int kPoison = archer_rules::kPoisonBase;
};
