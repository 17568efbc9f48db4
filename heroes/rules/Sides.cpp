/*
 * Gives rule templates one set of calls for two kinds of unit, with the unit's type picking the
 * overload. The stage overloads work on HeroesController and EnemiesController and pass the hero
 * along as the source of a hit; the arena overloads work on HeroesArena at both ends and identify
 * a side by teamID. A stage target is held as a game object and an arena target as the fighter
 * component, so the target helpers convert between the two. Shots and effects are created first
 * and then armed for their side.
 */
#include "heroes/rules/Sides.h"

#include "battle/effects/EffectHitTargetController.h"
#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "battle/effects/StormPriestForest.h"
#include "enemies/EnemiesController.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/priest/PriestRules.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Circle.h"
#include "heroes/rules/Priests.h"
#include "heroes/rules/Shoot.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace hero_rules {

gk::GameObject* TargetObject(const HeroesController& hero) { return hero.target.Get(); }
gk::GameObject* TargetObject(const HeroesArena& fighter) {
  HeroesArena* t = fighter.target.Get();
  return t != nullptr ? t->gameObject() : nullptr;
}

float AttackValue(const HeroesController& hero) { return hero.AttackValue(); }
float AttackValue(const HeroesArena& fighter) { return fighter.damage + fighter.damageConnect; }

// HitTarget looks up the enemy component, so this is also false for a target that exists but is no
// enemy.
bool StrikeTarget(HeroesController& hero, float value) { return HitTarget(hero.target.Get(), value, &hero); }

bool StrikeTarget(HeroesArena& fighter, float value) {
  HeroesArena* t = fighter.target.Get();
  if (t == nullptr) return false;
  t->get_hit(value, false);
  return true;
}

// The unnamed unit only selects the overload. The shot leaves here aimed and pushed but without
// damage or owner, which the caller still sets through SetDamage.
BulletHeroes* ShotFor(HeroesController&, const std::string& path, gk::Vector3 from, gk::Vector2 dir, bool turn, float force) {
  return ShootAs<BulletHeroes>(path, from, dir, turn, force);
}
BulletHeroesArena* ShotFor(HeroesArena&, const std::string& path, gk::Vector3 from, gk::Vector2 dir, bool turn,
                           float force) {
  return ShootAs<BulletHeroesArena>(path, from, dir, turn, force);
}

int ShotOwner(const HeroesArena& fighter) { return fighter.teamID; }

// The last argument's type chooses between the stage and arena forms, so the result of ShotOwner
// can be passed for either unit. A literal 0 would select the int form and mean team 0, not "no
// owner".
void SetUpArea(EffectHitTargetController& area, float damage, float radius, float heavyBlow, HeroesController* owner) {
  area.SetAttributeExplode(damage, radius, heavyBlow, owner);
}

void SetUpArea(EffectHitTargetController& area, float damage, float radius, float heavyBlow, int teamID) {
  area.SetAttributeExplodeArena(damage, radius, heavyBlow, teamID);
}

void SetUpArea(StormPriestForest& storm, float damage, float radius, HeroesController* owner) {
  storm.SetAttributeExplode(damage, radius, owner);
}

void SetUpArea(StormPriestForest& storm, float damage, float radius, int teamID) {
  storm.SetAttributeExplodeArena(damage, radius, teamID);
}

std::vector<HeroesController*> AlliesInReach(const HeroesController& hero) { return priest_rules::HeroesInReach(hero); }

std::vector<HeroesArena*> AlliesInReach(const HeroesArena& fighter) {
  // This runs a fresh circle query around the fighter's current position, unlike FoesInReach for a
  // hero, which reads stored hits.
  return priest_rules::ComponentsOf<HeroesArena>(CircleHits(fighter.trans->position().xy(), fighter.radius, OwnLayer(fighter)));
}

const char* OwnLayer(const HeroesController&) { return "Heroes"; }
const char* OwnLayer(const HeroesArena& fighter) { return arena_teams::OwnLayer(fighter.teamID); }

void TakeTarget(HeroesController& hero, EnemiesController* foe) { hero.target = foe != nullptr ? foe->gameObject() : nullptr; }
void TakeTarget(HeroesArena& fighter, HeroesArena* foe) { fighter.target = foe; }

// Reads what the hero's last query left in `hit`, so the result is only as fresh as that query;
// run it before calling this.
std::vector<EnemiesController*> FoesInReach(const HeroesController& hero) { return priest_rules::EnemiesOf(hero.hit); }

std::vector<HeroesArena*> FoesInReach(const HeroesArena& fighter) { return fighter.FightersInReach(); }

void Strike(EnemiesController& foe, float value, HeroesController& by) { foe.get_hit(value, false, &by); }

// The arena get_hit takes no attacker, so the striking fighter goes unused and is there to match
// the stage signature.
void Strike(HeroesArena& foe, float value, HeroesArena&) { foe.get_hit(value, false); }

// [SECTION] The named heroes' and assassins' steps

namespace {  // the named heroes' and assassins' steps

// Shared lookup behind both ShotOn overloads; `what` serves only the log text. A shot without the
// component is destroyed, so after a null result the caller must not go on using the object it
// passed in.
template <class Shot>
Shot* ShotComponent(gk::GameObject* shot, const char* what) {
  if (shot == nullptr) return nullptr;
  auto* b = shot->GetComponent<Shot>();
  if (b == nullptr) {
    gk::LogError("Shot \"" + shot->name + "\" lacks its " + what + " component: removed");
    gk::Destroy(shot);
  }
  return b;
}

// The effect created at `at` and its exploding hit (none, logged, when it lacks one).
gk::GameObject* EffectAt(const std::string& path, gk::Vector3 at, EffectHitTargetHaveEvent*& hit) {
  // Cleared before any early return, so callers can test `hit` alone to learn whether there is
  // something to arm.
  hit = nullptr;
  gk::GameObject* go = path.empty() ? nullptr : gk::Instantiate(path, at, 0.0f);
  if (go == nullptr) return nullptr;
  hit = go->GetComponent<EffectHitTargetHaveEvent>();
  // The effect is kept and returned even without a hit component: it still shows but is not armed,
  // whereas ShotComponent destroys a shot that lacks its component.
  if (hit == nullptr) gk::LogError("Effect \"" + path + "\" has no exploding hit");
  return go;
}

}  // namespace

BulletHeroes* ShotOn(HeroesController&, gk::GameObject* shot) { return ShotComponent<BulletHeroes>(shot, "BulletHeroes"); }

BulletHeroesArena* ShotOn(HeroesArena&, gk::GameObject* shot) {
  return ShotComponent<BulletHeroesArena>(shot, "BulletHeroesArena");
}

void PercentOnTarget(HeroesController& h, float damage, float percent) {
  if (EnemiesController* e = h.TargetEnemy()) e->HitPercent(damage, percent, &h);
}

void PercentOnTarget(HeroesArena& f, float damage, float percent) {
  if (HeroesArena* t = f.target.Get()) t->HitPercent(damage, percent);
}

void SetTargetTo(HeroesController& h, gk::GameObject* go) { h.target = go; }

void SetTargetTo(HeroesArena& f, gk::GameObject* go) {
  // An object without a HeroesArena clears the target just as a null object does, so the fighter's
  // previous target is lost either way.
  f.target = go != nullptr ? go->GetComponent<HeroesArena>() : nullptr;
}

gk::GameObject* ExplodeEffect(HeroesController& h, const std::string& path, gk::Vector3 at, float damage, float radius) {
  EffectHitTargetHaveEvent* e = nullptr;
  gk::GameObject* go = EffectAt(path, at, e);
  // The effect object may exist while `e` is null, so a non-null return from this function does
  // not prove that the damage was set.
  if (e != nullptr) e->SetAttributeExplode(damage, radius, &h);
  return go;
}

gk::GameObject* ExplodeEffect(HeroesArena& f, const std::string& path, gk::Vector3 at, float damage, float radius) {
  EffectHitTargetHaveEvent* e = nullptr;
  gk::GameObject* go = EffectAt(path, at, e);
  if (e != nullptr) e->SetAttributeExplodeArena(damage, radius, f.teamID);
  return go;
}

// Zero from checkDamage counts as a miss. Each call makes a new roll, so ask once per attack and
// keep the answer.
bool Lands(HeroesController& h, float damage) { return h.checkDamage(damage) != 0; }

void ShowOnly(BulletHeroesArena& b) { b.teamID = -1; }

}  // namespace hero_rules
