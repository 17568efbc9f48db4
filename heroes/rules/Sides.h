#pragma once
// What differs between a stage hero and an arena fighter for the rules both forms run, as one
// overload per form: the object a target names, the attack value, the shot component and what a
// shot is credited to (the stage hero itself, the arena fighter's team), an ordinary or percent hit
// on the target, whether an attack can miss, and an armed area effect. A rule written once over F
// calls these and works for both.
//
//   if (auto* b = hero_rules::ShotFor(*this, effAttack, from, dir)) b->SetDamage(x, hero_rules::Credit(*this));
//   hero_rules::HitOwnTarget(*this, checkDamage(hero_rules::AttackValue(*this) * 0.5f));
#include <string>

#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Shoot.h"

namespace hero_rules {

inline gk::GameObject* TargetObject(const HeroesController& h) { return h.target.Get(); }
inline gk::GameObject* TargetObject(const HeroesArena& h) {
  HeroesArena* t = h.target.Get();
  return t != nullptr ? t->gameObject() : nullptr;
}

// damage + damageConnect.
inline float AttackValue(const HeroesController& h) { return h.AttackValue(); }
inline float AttackValue(const HeroesArena& h) { return h.damage + h.damageConnect; }

// The shot of the form, spawned aimed and pushed (Shoot's rules).
inline BulletHeroes* ShotFor(HeroesController&, const std::string& path, gk::Vector3 from, gk::Vector2 dir,
                             bool turn = true, float force = kPushForce) {
  return ShootAs<BulletHeroes>(path, from, dir, turn, force);
}
inline BulletHeroesArena* ShotFor(HeroesArena&, const std::string& path, gk::Vector3 from, gk::Vector2 dir,
                                  bool turn = true, float force = kPushForce) {
  return ShootAs<BulletHeroesArena>(path, from, dir, turn, force);
}

// The last argument of the shot setters: the hero a stage shot reports to, the arena fighter's team.
inline HeroesController* Credit(HeroesController& h) { return &h; }
inline int Credit(const HeroesArena& h) { return h.teamID; }

// The target takes an ordinary hit of `damage` (already through checkDamage); false without one.
inline bool HitOwnTarget(HeroesController& h, float damage) { return HitTarget(h.target.Get(), damage, &h); }
inline bool HitOwnTarget(HeroesArena& h, float damage) {
  HeroesArena* t = h.target.Get();
  if (t == nullptr) return false;
  t->get_hit(damage, false);
  return true;
}

// The shot component on a shot created without aim or push; nullptr (logged, the object
// destroyed) when it lacks it.
BulletHeroes* ShotOf(HeroesController& h, gk::GameObject* shot);
BulletHeroesArena* ShotOf(HeroesArena& f, gk::GameObject* shot);

// A percent hit on the target: `damage` plus `percent` % of its current health (capped by each form).
void PercentOnTarget(HeroesController& h, float damage, float percent);
void PercentOnTarget(HeroesArena& f, float damage, float percent);

// The target becomes the fighter on `go` (the arena form takes its fighter component, or none).
void SetTargetTo(HeroesController& h, gk::GameObject* go);
void SetTargetTo(HeroesArena& f, gk::GameObject* go);

// Whether an attack of `damage` lands: the stage hero rolls its miss (and critical) in
// checkDamage; no arena attack misses.
inline bool Lands(HeroesController& h, float damage) { return h.checkDamage(damage) != 0; }
inline bool Lands(HeroesArena&, float) { return true; }

// The area effect `path` created at `at` (no rotation) and armed with its damage and radius for
// the fighter's side (its EffectHitTargetHaveEvent; logged when it has none). The effect, or none.
gk::GameObject* ExplodeEffect(HeroesController& h, const std::string& path, gk::Vector3 at, float damage, float radius);
gk::GameObject* ExplodeEffect(HeroesArena& f, const std::string& path, gk::Vector3 at, float damage, float radius);

// A shot that only shows (a slash): the arena shot gets a side that hits nobody; the stage shot
// has no owner and deals nothing already.
inline void ShowOnly(BulletHeroes&) {}
inline void ShowOnly(BulletHeroesArena& b) { b.teamID = -1; }

// From the fighter to its target, in the plane (the fighter must have one).
template <class F>
gk::Vector2 ToTarget(const F& f) {
  return (f.target->transform().position() - f.trans->position()).xy();
}

// `path` fired from the fighter at its target (ShotFor's rules); the form's shot component.
template <class F>
auto* ShootTarget(F& f, const std::string& path) {
  return ShotFor(f, path, f.trans->position(), ToTarget(f));
}

}  // namespace hero_rules
