#pragma once
// The shield soldiers (the soldiers' special build): they taunt (a template flag) and swing.
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/rules/Soldiers.h"
#include "heroes/soldier/Soldier.h"

// Both stage shield soldiers swing as the family's plain soldier does.
class SoldierShield1 : public Soldier {};

// Skill 0 adds damage reduction, skill 1 health in percent; with skill 2 it heals itself by skill 2
// after every 5 s in total spent with no enemy in its circle.
class SoldierShield2 : public Soldier {
 public:
  static constexpr float kRecoverAfter = soldier_rules::kRecoverAfter;
  float timeRecover = 0;
  void CheckStat() override;
  void NoTarget() override;
};

// The arena shield soldier: the skilled stage form's passives and self-heal; its swing plays the
// sword sound.
class SoldierShieldArena : public HeroesArena {
 public:
  float timeRecover = 0;
  void CheckStat() override;
  void NoTarget() override;
  void DealDamage() override;
};
