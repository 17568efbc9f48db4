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

}  // namespace hero_rules
