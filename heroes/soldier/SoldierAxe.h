#pragma once
// The axe soldiers: when any hero is hit ("HitTeammate", its own wounds too) a calm axe soldier
// grows angry for a while: faster swings, the "angry" animation and a flame overlay. Further hits
// during the anger change nothing. Swings alternate "attack" and "attack1".
#include "heroes/arena/HeroesArena.h"
#include "state/events/EventKeys.h"
#include "heroes/base/HeroesController.h"
#include "heroes/rules/Soldiers.h"
#include "platform/core/Object.h"
#include "state/events/EventManager.h"

struct EventParam;
class FlameAngry;

// What every axe soldier shares over its form's base (`HeroesController` on the stage, `HeroesArena`
// in the arena): the flame made with the soldier, "HitTeammate" heard while it is active, the
// alternating swings, the roar's end clearing isAngrying and the flame following idle. A kind
// gives its anger (HitTeammate, EndAngry) and, where it differs from the plain swing, DealDamage.
template <class Form>
class AxeSoldier : public Form {
 public:
  int countAtk = 0;
  bool isAngry = false;
  bool isAngrying = false;  // the "angry" animation plays: swings are skipped
  gk::Ref<FlameAngry> skeletonFlame;

  void SetAwake() override {
    Form::SetAwake();
    if (!skeletonFlame) skeletonFlame = soldier_rules::MakeFlame(this->transform());
  }
  void OnEnable() override { EventManager::RegisterListener(EventKeys::kHitTeammate, this, &AxeSoldier::HitTeammate); }
  void OnDisable() override { EventManager::RemoveListener(EventKeys::kHitTeammate, this, &AxeSoldier::HitTeammate); }
  void EndAnimation() override { isAngrying = false; }
  void Idle() override { soldier_rules::AxeIdle(*this); }
  void Attack() override { soldier_rules::AxeAttack(*this); }
  void DealDamage() override { soldier_rules::AxeSwing(*this); }
  void DealDamage1() override { this->DealDamage(); }
  virtual void HitTeammate(const EventParam& data) = 0;
  virtual void EndAngry() = 0;
};

// Anger halves the interval for 8 s; its swings play the axe sound.
class SoldierAxe1 : public AxeSoldier<HeroesController> {
 public:
  static constexpr float kAngerSeconds = soldier_rules::kAngerSeconds;
  void DealDamage() override;
  void HitTeammate(const EventParam& data) override;
  void EndAngry() override;
};

// Anger divides the interval by skill 0 (a speed factor; none without it), grows the radius by
// skill 2 % and lasts 8 + 8 x skill 1 / 100 s. Its swings play no sound.
class SoldierAxe2 : public AxeSoldier<HeroesController> {
 public:
  void HitTeammate(const EventParam& data) override;
  void EndAngry() override;
};

// The arena axe soldier: the skilled stage form's anger, set off by a hit on any fighter of either
// side (a shielded hit raises nothing), announced with "ShowSkillArena". An unlearnt skill 0
// leaves the interval as it is.
class SoldierAxeArena : public AxeSoldier<HeroesArena> {
 public:
  void HitTeammate(const EventParam& data) override;
  void EndAngry() override;
};
