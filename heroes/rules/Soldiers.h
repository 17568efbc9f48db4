#pragma once
// The soldier rules both forms of a kind use, written once over a unit F (a stage hero or an arena
// fighter: both carry the members each rule names, under the same names); what differs by side
// comes from heroes/rules/Sides.h, and what differs by kind is passed in.
//
//   soldier_rules::Swing(*this, &AudioController::SoundSword, damage + damageConnect);
//   soldier_rules::Charge(*this, value, statSkill[1], statSkill[2]);   the horse's charge
//   if (soldier_rules::StartAngerTwo(*this)) ...                       the axe's anger
#include <string>

#include "battle/effects/EffectHitTargetController.h"
#include "battle/widgets/FlameAngry.h"
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Chance.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sides.h"
#include "heroes/rules/Sound.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace soldier_rules {

using Sound = void (AudioController::*)();

// [SECTION] Swings (F: target, checkDamage)

// Plays `sound`, then hits the target (when there is one) with checkDamage(value).
template <class F>
void Swing(F& f, Sound sound, float value) {
  hero_rules::Play(sound);
  if (f.target) hero_rules::StrikeTarget(f, f.checkDamage(value));
}

// [SECTION] Sword (F: countAtk, statSkill, timeAtk, crrTimeAtk, damage, damageConnect, effAttack)

inline constexpr float kQuickInterval = 0.2f;
inline constexpr float kComboRadius = 1.2f;

// Every third swing (a count that is a multiple of 3) is the combo "attack1".
inline const char* SwordAnim(int countAtk) { return countAtk % 3 != 0 ? "attack" : "attack1"; }

// A plain swing of the skilled sword soldier: the first one after a combo may, with skill 1 %,
// quicken the swings to 0.2 s until the next combo. Plain swings never miss, so the hit skips
// checkDamage (the arena's returns its argument anyway). A skill that is not learnt (0 %) never
// quickens, even on a roll of exactly 100.
template <class F>
void SwordSwing(F& f) {
  hero_rules::Play(&AudioController::SoundSword);
  if (f.countAtk == 1 && f.statSkill[1] > 0 && hero_rules::ChanceFromTop(f.statSkill[1])) f.timeAtk = kQuickInterval;
  ++f.countAtk;
  if (f.target) hero_rules::StrikeTarget(f, f.damage + f.damageConnect);
}

// The combo: the blow effAttack at the target, an area of radius 1.2 dealing twice the attack plus
// skill 0 (skill 2 is its heavy-blow value); the count starts again and the interval is restored,
// also without a target.
template <class F>
void SwordCombo(F& f) {
  hero_rules::Play(&AudioController::SoundSwordSkill);
  f.countAtk = 1;
  if (auto* t = f.target.Get()) {
    if (gk::GameObject* go = hero_rules::SpawnAimed(f.effAttack, t->transform().position(), {}, false)) {
      if (auto* blow = go->template GetComponent<EffectHitTargetController>())
        hero_rules::SetUpArea(*blow, f.checkDamage(2 * (f.damage + f.damageConnect) + f.statSkill[0]), kComboRadius,
                              f.statSkill[2], hero_rules::ShotOwner(f));
    }
  }
  f.timeAtk = f.crrTimeAtk;
}

// [SECTION] Shield (F: reduceDmg, healthMax, levelSkill, statSkill, timeRecover, Buff)

inline constexpr float kRecoverAfter = 5.0f;

// Skill 0 adds damage reduction, skill 1 health in percent.
template <class F>
void ShieldStats(F& f) {
  f.reduceDmg += f.statSkill[0];
  f.healthMax += f.healthMax * f.statSkill[1] / 100.0f;
}

// A frame without an enemy in reach: with skill 2 the soldier heals itself by its value after every
// 5 s in total so spent (the count does not restart while enemies are near).
template <class F>
void ShieldRecover(F& f) {
  if (f.levelSkill[2] <= 0) return;
  f.timeRecover += gk::Time::deltaTime;
  if (f.timeRecover < kRecoverAfter) return;
  f.Buff(static_cast<int>(f.statSkill[2]));
  f.timeRecover = 0;
}

// [SECTION] Axe (F: countAtk, isAngry, isAngrying, skeletonFlame, isRight, timeAtk, crrTimeAtk,
// radius, crrRadius, statSkill, SetAnim, Invoke, EndAngry)

inline constexpr float kAngerSeconds = 8.0f;

// The anger overlay, part of the unit: a hidden child of `parent` with its own skeleton.
gk::Ref<FlameAngry> MakeFlame(gk::Transform& parent);
// The flame plays `anim` facing the soldier's way (nothing without a flame).
void ShowFlame(const gk::Ref<FlameAngry>& flame, const char* anim, bool isRight);

// No swing while the roar plays; else "attack1" on an odd count, "attack" on an even one.
template <class Axe>
void AxeAttack(Axe& h) {
  if (h.isAngrying) return;
  h.SetAnim(h.countAtk % 2 != 0 ? "attack1" : "attack", false);
  if (h.isAngry) ShowFlame(h.skeletonFlame, "left", h.isRight);
}

template <class Axe>
void AxeIdle(Axe& h) {
  h.SetAnim("idle", true);
  if (h.isAngry) ShowFlame(h.skeletonFlame, "idle", h.isRight);
}

// The count, then a melee hit of the attack value through checkDamage.
template <class Axe>
void AxeSwing(Axe& h) {
  ++h.countAtk;
  if (h.target) hero_rules::StrikeTarget(h, h.checkDamage(h.damage + h.damageConnect));
}

// Starts the anger unless it runs: `faster` divides the interval, the roar plays, the flame shows,
// and EndAngry comes `seconds` later (a later hit does not extend it). False when already angry.
template <class Axe>
bool StartAnger(Axe& h, float faster, float seconds) {
  if (h.isAngry) return false;
  h.isAngry = h.isAngrying = true;
  h.timeAtk /= faster;
  h.SetAnim("angry", false);
  if (FlameAngry* f = h.skeletonFlame.Get()) {
    f->gameObject()->SetActive(true);
    f->RunAnim("angry");
    f->FlipEnemies(h.isRight);
  }
  h.Invoke("EndAngry", seconds, [&h] { h.EndAngry(); });
  return true;
}

template <class Axe>
void StopAnger(Axe& h) {
  h.isAngry = false;
  h.timeAtk = h.crrTimeAtk;
  if (FlameAngry* f = h.skeletonFlame.Get()) f->gameObject()->SetActive(false);
}

// The skilled axe's anger: the interval divided by skill 0 (a speed factor; an unlearnt skill 0
// leaves it as it is, where dividing by 0 would stop the swings), the reach grown by skill 2 %,
// for 8 x (1 + skill 1 / 100) s.
template <class Axe>
bool StartAngerTwo(Axe& h) {
  float faster = h.statSkill[0] > 0 ? h.statSkill[0] : 1.0f;
  if (!StartAnger(h, faster, kAngerSeconds * (1.0f + h.statSkill[1] / 100.0f))) return false;
  h.radius += h.radius * h.statSkill[2] / 100.0f;
  return true;
}

template <class Axe>
void StopAngerTwo(Axe& h) {
  StopAnger(h);
  h.radius = h.crrRadius;
}

// [SECTION] Hammer (F: target, trans, effAttack, hammerExplode, levelSkill, statSkill, damage,
// damageConnect, timeAtk)

inline constexpr float kThrowLift = 0.3f;
inline constexpr int kExplodeFrom = 90;  // of a roll in [0, 100)

// Skill 2 adds flat damage and takes its percent off the interval.
template <class F>
void HammerStats(F& f) {
  f.damage += f.statSkill[2];
  f.timeAtk -= f.timeAtk * f.statSkill[2] / 100.0f;
}

// The plain hammer: effAttack from the unit lifted by `lift`, turned and pushed at the target,
// dealing checkDamage(attack value). False without a target or a shot.
template <class F>
bool ThrowHammer(F& f, float lift) {
  auto* t = f.target.Get();
  if (t == nullptr) return false;
  gk::Vector3 from = f.trans->position() + gk::Vector3{0, lift, 0};
  auto* hammer = hero_rules::ShootAs<hero_rules::ShotOf<F>>(f.effAttack, from, (t->transform().position() - f.trans->position()).xy());
  if (hammer == nullptr) return false;
  hammer->SetDamage(f.checkDamage(f.damage + f.damageConnect), hero_rules::ShotOwner(f));
  return true;
}

// The skilled hammer's throw at its target: with skill 1 learnt a roll from 90 of [0, 100) throws
// the exploding hammer (radius skill 1 / 200, without the bonus damage) to where the target stands;
// every other throw is the plain hammer, after which `thrown` runs. Returns whether it exploded.
template <class F, class Thrown>
bool HammerStrike(F& f, Thrown&& thrown) {
  auto* t = f.target.Get();
  if (t == nullptr) return false;
  gk::Vector3 aimAt = t->transform().position();
  int r = f.levelSkill[1] >= 1 ? hero_rules::RollInt() : 0;
  hero_rules::Play(&AudioController::SoundHammer);
  if (r < kExplodeFrom) {
    ThrowHammer(f, kThrowLift);
    thrown();
    return false;
  }
  gk::Vector3 from = f.trans->position();
  gk::GameObject* go = hero_rules::SpawnAimed(f.hammerExplode, from, (aimAt - from).xy());
  if (go == nullptr) return false;
  if (auto* hammer = go->template GetComponent<hero_rules::ShotOf<F>>())
    hammer->DoHammerMoveTarget(f.checkDamage(f.damage), aimAt, f.statSkill[1] / 200.0f, hero_rules::ShotOwner(f));
  return true;
}

// [SECTION] Horse (F: target, skeletonHero, effAttack, trans, isRight)

// The rider vanishes and its charge (effAttack, mirrored when the rider faces left) runs to the
// target's height, then on (`extraLife` and `extraSpeed` add to the charge's own). Nothing without
// a target.
template <class F>
void Charge(F& f, float value, float extraLife, float extraSpeed) {
  auto* t = f.target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundHorse);
  if (f.skeletonHero != nullptr) f.skeletonHero->skeleton().a = 0;
  gk::GameObject* go = hero_rules::SpawnAimed(f.effAttack, f.trans->position(), {}, false);
  if (go == nullptr) return;
  if (!f.isRight) go->transform().localScale = {-1, 1, 1};
  auto* charge = go->template GetComponent<hero_rules::ShotOf<F>>();
  if (charge == nullptr) {
    gk::LogError("Horse charge \"" + f.effAttack + "\" has no projectile");
    return;
  }
  charge->MoveBulletHorse(f.checkDamage(value), t->transform().position().y, f.isRight, extraLife, extraSpeed,
                          hero_rules::ShotOwner(f));
}

// The rider shows again once its attack ends.
template <class F>
void ShowRider(F& f) {
  if (f.skeletonHero != nullptr) f.skeletonHero->skeleton().a = 1;
}

}  // namespace soldier_rules
