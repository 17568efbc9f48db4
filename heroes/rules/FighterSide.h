#pragma once
// What differs between a stage hero and its arena form when a shared kind rule acts: the shot
// component each form fires, whom a shot or an area effect is armed for (the stage hero itself,
// the arena side's team id), how the target takes a hit, and whether an attack can miss. A rule
// written once as a template over the fighter calls these by overload, so the same line serves
// both forms:
//
//   if (auto* b = hero_rules::ShotOf(f, go)) b->SetDamage(x, hero_rules::Owner(f));
//   hero_rules::StrikeTarget(f, f.checkDamage(x));
#include <string>

#include "heroes/rules/Shoot.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class BulletHeroes;
class BulletHeroesArena;
class HeroesArena;
class HeroesController;

namespace hero_rules {

// The shot component on a created shot; nullptr (logged, the object destroyed) when it lacks it.
BulletHeroes* ShotOf(HeroesController& h, gk::GameObject* shot);
BulletHeroesArena* ShotOf(HeroesArena& f, gk::GameObject* shot);

// Whom a shot is armed for: the stage hero (its kills and returned damage), the arena side.
inline HeroesController* Owner(HeroesController& h) { return &h; }
int Owner(const HeroesArena& f);

// The target takes an ordinary hit of `damage`: the stage enemy from the hero, the arena fighter.
void StrikeTarget(HeroesController& h, float damage);
void StrikeTarget(HeroesArena& f, float damage);
// A percent hit on the target: `damage` plus `percent` % of its current health (capped by each form).
void PercentOnTarget(HeroesController& h, float damage, float percent);
void PercentOnTarget(HeroesArena& f, float damage, float percent);

// The object of the fighter's target, or none.
gk::GameObject* TargetObject(HeroesController& h);
gk::GameObject* TargetObject(HeroesArena& f);
// The target becomes the fighter on `go` (the arena form takes its fighter component, or none).
void SetTargetTo(HeroesController& h, gk::GameObject* go);
void SetTargetTo(HeroesArena& f, gk::GameObject* go);

// Whether an attack of `damage` lands: the stage hero rolls its miss (and critical) in
// checkDamage; no arena attack misses.
bool Lands(HeroesController& h, float damage);
inline bool Lands(HeroesArena&, float) { return true; }

// The area effect `path` created at `at` (no rotation) and armed with its damage and radius for
// the fighter's side (its EffectHitTargetHaveEvent; logged when it has none). The effect, or none.
gk::GameObject* ExplodeEffect(HeroesController& h, const std::string& path, gk::Vector3 at, float damage, float radius);
gk::GameObject* ExplodeEffect(HeroesArena& f, const std::string& path, gk::Vector3 at, float damage, float radius);

// A shot that only shows (a slash): the arena shot gets a side that hits nobody; the stage shot
// has no owner and deals nothing already.
inline void ShowOnly(BulletHeroes&) {}
void ShowOnly(BulletHeroesArena& b);

// From the fighter to its target, in the plane (the fighter must have one).
template <class F>
gk::Vector2 ToTarget(const F& f) {
  return (f.target->transform().position() - f.trans->position()).xy();
}

// `path` fired from the fighter at its target: created turned toward it and pushed with 300; the
// form's shot component for its set-up, or nullptr (logged) when the template or component is missing.
template <class F>
auto* ShootTarget(F& f, const std::string& path) {
  const gk::Vector2 dir = ToTarget(f);
  gk::GameObject* go = SpawnAimed(path, f.trans->position(), dir);
  auto* shot = ShotOf(f, go);
  if (shot != nullptr) Push(go, dir);
  return shot;
}

}  // namespace hero_rules
