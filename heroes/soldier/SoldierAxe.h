#pragma once
// The axe soldiers: when any hero is hit ("HitTeammate", its own wounds too) a calm axe soldier
// grows angry for a while: faster swings, the "angry" animation and a flame overlay. Further hits
// during the anger change nothing. Swings alternate "attack" and "attack1".
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/rules/Soldiers.h"
#include "platform/core/Object.h"

struct EventParam;
class FlameAngry;

class SoldierAxe1 : public HeroesController {
 public:
  static constexpr float kAngerSeconds = soldier_rules::kAngerSeconds;
  int countAtk = 0;
  bool isAngry = false;
  bool isAngrying = false;  // the "angry" animation plays: swings are skipped
  gk::Ref<FlameAngry> skeletonFlame;

  void SetAwake() override;
  void OnEnable() override;   // listens to "HitTeammate" (and not to "ShowBoss")
  void OnDisable() override;
  void EndAnimation() override;
  void DealDamage() override;
  void DealDamage1() override;
  void Idle() override;
  void Attack() override;
  void HitTeammate(const EventParam& data);
  void EndAngry();
  void AttackTarget9();
};

// Anger divides the interval by skill 0 (a speed factor; none without it), grows the radius by
// skill 2 % and lasts 8 + 8 x skill 1 / 100 s. Its swings play no sound.
class SoldierAxe2 : public HeroesController {
 public:
  int countAtk = 0;
  bool isAngry = false;
  bool isAngrying = false;
  gk::Ref<FlameAngry> skeletonFlame;

  void SetAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void EndAnimation() override;
  void DealDamage() override;
  void DealDamage1() override;
  void Idle() override;
  void Attack() override;
  void HitTeammate(const EventParam& data);
  void EndAngry();
  void AttackTarget9();
};

// The arena axe soldier: the skilled stage form's anger, set off by a hit on any fighter of either
// side (a shielded hit raises nothing), announced with "ShowSkillArena". An unlearnt skill 0
// leaves the interval as it is.
class SoldierAxeArena : public HeroesArena {
 public:
  int countAtk = 0;
  bool isAngry = false, isAngrying = false;  // angry; the roar plays
  gk::Ref<FlameAngry> skeletonFlame;

  // The clips: swings alternate, the roar's end clears isAngrying, the flame follows idle.
  void Attack() override;
  void DealDamage() override;
  void DealDamage1() override { DealDamage(); }
  void EndAnimation() override { isAngrying = false; }
  void Idle() override;
  // The anger: the flame made with the fighter, "HitTeammate" heard while it is active.
  void SetAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void HitTeammate(const EventParam& data);
  void EndAngry();
};
