#pragma once
// The sword soldiers: every third swing is the double-damage "attack1".
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/rules/Soldiers.h"

// Swings "attack1" when the counter is a multiple of 3 (so the first swing of the battle too).
class SoldierSword1 : public HeroesController {
 public:
  int countAtk = 0;
  void Attack() override;
  void DealDamage() override;
  void DealDamage1() override;
};

// The combo (every third swing, from the first plain one on) is an area blow of radius 1.2 with
// skill 0 added and skill 2 % more on iced enemies. Plain swings never crit or miss; the first
// plain swing after a combo may, with skill 1 %, speed the swings to 0.2 s until the next combo.
class SoldierSword2 : public HeroesController {
 public:
  static constexpr float kComboRadius = soldier_rules::kComboRadius;
  static constexpr float kQuickInterval = soldier_rules::kQuickInterval;
  int countAtk = 1;
  void Attack() override;
  void DealDamage() override;
  void DealDamage1() override;
};

// The arena sword soldier: the skilled stage form's cycle; its combo (even without a target)
// announces "ShowSkillArena".
class SoldierSwordArena : public HeroesArena {
 public:
  int countAtk = 1;
  void Attack() override;
  void DealDamage() override;
  void DealDamage1() override;
};
