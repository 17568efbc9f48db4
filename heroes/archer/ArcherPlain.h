#pragma once
// The plain and poison archers: the tier-0 pattern with their own melee sound, the plain archer's
// volley and the poison arrows.
#include "heroes/archer/ArcherShot.h"
#include "heroes/base/HeroesController.h"
#include "platform/core/Routine.h"

class ArcherNormal1 : public HeroesController, public ArcherShot {
 public:
  void DealDamage() override;
  void DealDamage1() override;
  void Attack() override;
};

// Skill 0 is the chance in % that the next attack is the "skill" volley (the first attack and the
// first after a melee hit too, from 100 on); each event of "skill" fires a volley of 8 arrows
// 0.04 s apart along the direction taken at its start, pushed with 500, skill 1 % of damage added,
// a third each. Skill 2 widens the radius by its value x openRadius / 100.
class ArcherNormal2 : public HeroesController, public ArcherShot {
 public:
  static constexpr int kVolley = archer_rules::kVolley;
  static constexpr float kVolleyGap = archer_rules::kVolleyGap;
  static constexpr float kVolleyPush = 500.0f;
  std::string effSkill;  // the volley arrow (template)
  float randomAttack = 0;
  gk::Vector2 dir2;
  float angle2 = 0;

  void SetAwake() override;
  void CheckStat() override;
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override;
  void DealDamage() override;
  void DealDamage1() override;
  void Attack() override;
  gk::Routine ShowSkill();
};

// Poison arrows: 12 at tier 1, 16 + skill 0 + skill 1 at tier 2; a dagger up close.
class ArcherPoison1 : public HeroesController, public ArcherShot {
 public:
  static constexpr int kPoison = 12;
  void DealDamage() override;
  void DealDamage1() override;
  void Attack() override;
};

class ArcherPoison2 : public HeroesController, public ArcherShot {
 public:
  static constexpr int kPoison = archer_rules::kPoisonBase;
  int Poison() const;
  void DealDamage() override;
  void DealDamage1() override;
  void Attack() override;
};
