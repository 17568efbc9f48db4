#pragma once
// Where a stage hero and an arena fighter meet in one rule, the few steps that differ by side,
// chosen by overload on the unit's type: whom a hit lands on, what a shot is, whom a shot or an
// area names as its owner, who counts as an ally in reach.
//
//   hero_rules::StrikeTarget(f, f.checkDamage(v));        the target takes v (an enemy or a fighter)
//   hero_rules::ShotFor(f, path, from, dir)               the unit's own kind of shot, aimed and pushed
//   using Shot = hero_rules::ShotOf<F>;                   BulletHeroes or BulletHeroesArena
//   shot->SetDamage(v, hero_rules::ShotOwner(f));         the hero itself, or the fighter's team
#include <string>
#include <type_traits>
#include <vector>

#include "heroes/rules/Shoot.h"

class BulletHeroes;
class EffectHitTargetController;
class StormPriestForest;
class BulletHeroesArena;
class EnemiesController;
class HeroesArena;
class HeroesController;

namespace hero_rules {

// The object the unit's target names (nullptr without one).
gk::GameObject* TargetObject(const HeroesController& hero);
gk::GameObject* TargetObject(const HeroesArena& fighter);
// damage + damageConnect.
float AttackValue(const HeroesController& hero);
float AttackValue(const HeroesArena& fighter);

// The target (when there is one) takes an ordinary hit of `value`; false without a target.
bool StrikeTarget(HeroesController& hero, float value);
bool StrikeTarget(HeroesArena& fighter, float value);

// What a shot of the unit is and whom its set-up names.
BulletHeroes* ShotPointer(HeroesController&);
BulletHeroesArena* ShotPointer(HeroesArena&);
template <class F>
using ShotOf = std::remove_pointer_t<decltype(ShotPointer(std::declval<F&>()))>;
inline HeroesController* ShotOwner(HeroesController& hero) { return &hero; }
int ShotOwner(const HeroesArena& fighter);
// The unit's own kind of shot spawned aimed and pushed (Shoot's rules), or nullptr (logged).
BulletHeroes* ShotFor(HeroesController&, const std::string& path, gk::Vector3 from, gk::Vector2 dir, bool turn = true,
                      float force = kPushForce);
BulletHeroesArena* ShotFor(HeroesArena&, const std::string& path, gk::Vector3 from, gk::Vector2 dir, bool turn = true,
                           float force = kPushForce);

// An area effect set up for the unit's side: the stage form names the hero, the arena form its team.
void SetUpArea(EffectHitTargetController& area, float damage, float radius, float heavyBlow, HeroesController* owner);
void SetUpArea(EffectHitTargetController& area, float damage, float radius, float heavyBlow, int teamID);
void SetUpArea(StormPriestForest& storm, float damage, float radius, HeroesController* owner);
void SetUpArea(StormPriestForest& storm, float damage, float radius, int teamID);

// The layer the unit's own side stands on: "Heroes" for a stage hero, the side's for a fighter.
const char* OwnLayer(const HeroesController& hero);
const char* OwnLayer(const HeroesArena& fighter);
// `foe` (one of FoesInReach) becomes the unit's target.
void TakeTarget(HeroesController& hero, EnemiesController* foe);
void TakeTarget(HeroesArena& fighter, HeroesArena* foe);

// The allies of a circle query of the unit's full radius on its own side's layer, the unit itself
// among them, in query order, each once.
std::vector<HeroesController*> AlliesInReach(const HeroesController& hero);
std::vector<HeroesArena*> AlliesInReach(const HeroesArena& fighter);
// The foes behind the unit's last query (`hit`), in query order, each once.
std::vector<EnemiesController*> FoesInReach(const HeroesController& hero);
std::vector<HeroesArena*> FoesInReach(const HeroesArena& fighter);
// One foe takes an ordinary hit of `value` from the unit.
void Strike(EnemiesController& foe, float value, HeroesController& by);
void Strike(HeroesArena& foe, float value, HeroesArena& by);

// [SECTION] The named heroes' and assassins' steps

// The shot component on a shot created without aim or push; nullptr (logged, the object
// destroyed) when it lacks it.
BulletHeroes* ShotOn(HeroesController& h, gk::GameObject* shot);
BulletHeroesArena* ShotOn(HeroesArena& f, gk::GameObject* shot);

// A percent hit on the target: `damage` plus `percent` % of its current health (capped by each form).
void PercentOnTarget(HeroesController& h, float damage, float percent);
void PercentOnTarget(HeroesArena& f, float damage, float percent);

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

// `path` fired from the fighter at its target (ShotFor's rules); the form's shot component.
template <class F>
auto* ShootTarget(F& f, const std::string& path) {
  return ShotFor(f, path, f.trans->position(), ToTarget(f));
}

}  // namespace hero_rules
