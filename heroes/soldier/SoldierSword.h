#pragma once
// The sword soldiers: every third swing is the double-damage "attack1".
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/rules/Soldiers.h"

// What every sword soldier shares over its form's base (`HeroesController` on the stage, `HeroesArena`
// in the arena): the swing counter, starting at `kFirstCount`, and the swing it picks ("attack1"
// when the counter is a multiple of 3).
template <class Form, int kFirstCount>
class SwordSoldier : public Form {
 public:
  int countAtk = kFirstCount;
  void Attack() override { this->SetAnim(soldier_rules::SwordAnim(countAtk), false); }
};

// The skilled cycle both forms play: the combo comes every third swing from the first plain one on.
template <class Form>
class SkilledSword : public SwordSoldier<Form, 1> {
 public:
  void DealDamage() override { soldier_rules::SwordSwing(*this); }
  void DealDamage1() override { soldier_rules::SwordCombo(*this); }
};

// Its count starts at 0, so the first swing of the battle is a combo too.
class SoldierSword1 : public SwordSoldier<HeroesController, 0> {
 public:
  void DealDamage() override;
  void DealDamage1() override;
};

// The combo (every third swing, from the first plain one on) is an area blow of radius 1.2 with
// skill 0 added and skill 2 % more on iced enemies. Plain swings never crit or miss; the first
// plain swing after a combo may, with skill 1 %, speed the swings to 0.2 s until the next combo.
class SoldierSword2 : public SkilledSword<HeroesController> {
 public:
  static constexpr float kComboRadius = soldier_rules::kComboRadius;
  static constexpr float kQuickInterval = soldier_rules::kQuickInterval;
};

// The arena sword soldier: the skilled stage form's cycle; its combo (even without a target)
// announces "ShowSkillArena".
class SoldierSwordArena : public SkilledSword<HeroesArena> {
 public:
  void DealDamage1() override;
};
