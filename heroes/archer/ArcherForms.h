#pragma once
// The archer kinds that the stage (tier 2) and the arena share, each written once as a class
// template over its form's base: `HeroesController` for the stage hero, `HeroesArena` for the arena
// fighter. A kind's stage and arena classes derive from the same template; the few places where
// the forms differ on purpose are the `kArena` branches below, each saying why.
//
//   class ArcherMachine2 : public archer_forms::MachineBow<HeroesController> {};
//   class ArcherMachineArena : public archer_forms::MachineBow<HeroesArena> {};
#include <cmath>
#include <string>
#include <type_traits>

#include "heroes/archer/ArcherPaths.h"
#include "state/events/EventKeys.h"
#include "heroes/archer/ArcherShot.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/rules/ArcherRules.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Routine.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"

namespace archer_forms {

template <class Form>
inline constexpr bool kArena = std::is_base_of_v<HeroesArena, Form>;

// The arena's normal and machine archers tell the wolf priest that they loose a volley.
template <class F>
void VolleyShown(F& f) {
  if constexpr (kArena<F>) EventManager::TriggerEvent(EventKeys::kShowSkillArena, f.gameObject(), f.teamID);
}

// [SECTION] Range bow: "attack" (an arrow) from 1.4 on, else "attack1" (a close hit for half).

template <class Form>
class RangeBow : public Form, public ArcherShot {
 public:
  void Attack() override { this->SetAnim(archer_rules::RangeAnim(*this), false); }
  void DealDamage() override { archer_rules::Arrow(*this, this->Arrow(*this)); }
  void DealDamage1() override { archer_rules::Strike(*this, &AudioController::SoundBowAttack); }
};

// [SECTION] Volley bow: arrows, and with stat0 % after each the "skill" volley next: each event of
// "skill" looses 8 arrows 0.04 s apart along the direction taken then, pushed with 500, a third of
// (damage x stat1 / 100 + attack value) each. stat2 widens the search.

template <class Form>
class VolleyBow : public Form, public ArcherShot {
 public:
  static constexpr float kVolleyPush = 500.0f;
  std::string effSkill;  // the volley's arrow (template)
  float randomAttack = 0;
  gk::Vector2 dir2;
  float angle2 = 0;

  void SetAwake() override {
    Form::SetAwake();
    if (effSkill.empty()) effSkill = kArena<Form> ? archer_paths::kArenaVolleyArrow : archer_paths::kVolleyArrow;
  }
  // The stage widens by the map's open-radius factor; the arena has none.
  void CheckStat() override {
    const float scale = kArena<Form> ? 1.0f : static_cast<float>(GameManager::openRadius);
    this->radius += this->statSkill[2] * scale / 100.0f;
  }
  // The stage form never looses the volley with the skill unlearnt (0 %); the arena form draws as
  // it stands, so its first attack is the volley only from stat0 100 on.
  void Attack() override {
    const float chance = this->statSkill[0];
    const bool volley = (kArena<Form> || chance > 0) && randomAttack >= 100 - chance;
    this->SetAnim(volley ? "skill" : archer_rules::RangeAnim(*this), false);
  }
  void DealDamage() override {
    if (!hero_rules::TargetObject(*this)) return;
    archer_rules::Arrow(*this, this->Arrow(*this));
    randomAttack = hero_rules::Roll();
  }
  // A close hit: the next attack is never the volley.
  void DealDamage1() override {
    archer_rules::Strike(*this, &AudioController::SoundBowAttack);
    randomAttack = 0;
  }
  // Any event of "skill", whatever its name, starts one volley.
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override {
    if (entry.animationName() != "skill") {
      Form::ActiveSkill(entry, e);
      return;
    }
    archer_rules::VolleyEvent(*this);
  }
  gk::Routine ShowSkill() {
    VolleyShown(*this);
    const std::string& path = this->isOnFireAltar && !this->fireArrow.empty() ? this->fireArrow : effSkill;
    return archer_rules::Volley(*this, path, dir2, kVolleyPush, [this] {
      return (this->damage * this->statSkill[1] / 100.0f + hero_rules::AttackValue(*this)) / 3.0f;
    });
  }
};

// [SECTION] Gun burst: instant hits with a muzzle flash (effAttack), stacking a tenth a shot at one
// target up to +50 %, stat0 flat and stat2 % added; after a shot, with stat1 %, the next attack
// comes at once as the "skill" burst, one shot an event of the clip.

template <class Form>
class GunBurst : public Form {
 public:
  static constexpr int kMaxStreak = 5;
  int countGun = 0;
  gk::Ref<gk::GameObject> targetGun;
  float randomAttack = 0;
  bool isSkill = false;

  void Attack() override { this->SetAnim(isSkill ? "skill" : "attack", false); }
  // The stage form never bursts with the skill unlearnt; the arena form draws as it stands.
  void DealDamage() override {
    if (!hero_rules::TargetObject(*this)) return;
    ShowAttack();
    archer_rules::GunBurstDraw(*this, kArena<Form>);
  }
  // Every event of a clip other than "attack" is one shot of the burst.
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override {
    if (entry.animationName() == "attack") {
      Form::ActiveSkill(entry, e);
      return;
    }
    SkillA();
  }
  void ShowAttack() {
    archer_rules::GunFire(*this, kMaxStreak);
    const int dealt = archer_rules::GunDamage(hero_rules::AttackValue(*this), this->statSkill[0], this->statSkill[2], countGun);
    if (hero_rules::TargetObject(*this)) hero_rules::StrikeTarget(*this, this->checkDamage(static_cast<float>(dealt)));
  }
  void SkillA() { archer_rules::GunBurstShot(*this); }
};

// [SECTION] Machine bow: regains trunc(stat0) every second; fans of 4 (5 with stat1 %, one more
// from a tree) at two thirds of the attack value; with skill 3 every 7th attack event is the volley
// of 8 at a third instead.

template <class Form>
class MachineBow : public Form, public ArcherShot {
 public:
  static constexpr float kRecoverEvery = 1.0f;
  int countAttack = 1;

  // The stage form schedules each heal from the last; the arena's runs on the second exactly.
  void Init() override {
    if constexpr (kArena<Form>) {
      this->InvokeRepeating("RecoverHp", kRecoverEvery, kRecoverEvery, [this] { RecoverHp(); });
    } else {
      this->Invoke("RecoverHp", kRecoverEvery, [this] { RecoverHp(); });
    }
  }
  void RecoverHp() {
    this->BuffNoEff(static_cast<int>(std::trunc(this->statSkill[0])));
    if constexpr (!kArena<Form>) this->Invoke("RecoverHp", kRecoverEvery, [this] { RecoverHp(); });
  }
  void Fake() override { this->CancelInvoke("RecoverHp"); }
  void Attack() override { this->SetAnim("attack", false); }
  // The stage form draws for the fifth arrow only with skill 2 learnt; the arena form always.
  void DealDamage() override { archer_rules::MachineEvent(*this, kArena<Form>); }
  void Shoot4Bullet() { Fan(4); }
  void Shoot5Bullet() { Fan(5); }
  void Shoot6Bullet() { Fan(6); }
  gk::Routine ShowSkill() {
    VolleyShown(*this);
    return archer_rules::TargetVolley(*this, this->Arrow(*this));
  }

 private:
  void Fan(int n) { archer_rules::Fan(*this, this->Arrow(*this), n, archer_rules::FanShare(hero_rules::AttackValue(*this))); }
};

// [SECTION] Poison bow: poisoned arrows of trunc(stat0 + 16 + stat1) a tick; a dagger up close.

template <class Form>
class PoisonBow : public Form, public ArcherShot {
 public:
  int Poison() const { return archer_rules::PoisonPerTick(this->statSkill[0], this->statSkill[1]); }
  void Attack() override { this->SetAnim(archer_rules::RangeAnim(*this), false); }
  void DealDamage() override { archer_rules::PoisonArrow(*this, this->Arrow(*this), Poison()); }
  void DealDamage1() override { archer_rules::Strike(*this, &AudioController::SoundAssassin); }
};

}  // namespace archer_forms
