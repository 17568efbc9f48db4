#include "heroes/rules/Sides.h"

#include "battle/effects/EffectHitTargetController.h"
#include "battle/effects/StormPriestForest.h"
#include "enemies/EnemiesController.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/priest/PriestRules.h"
#include "heroes/rules/Circle.h"
#include "heroes/rules/Priests.h"
#include "heroes/rules/Shoot.h"

namespace hero_rules {

gk::GameObject* TargetObject(const HeroesController& hero) { return hero.target.Get(); }
gk::GameObject* TargetObject(const HeroesArena& fighter) {
  HeroesArena* t = fighter.target.Get();
  return t != nullptr ? t->gameObject() : nullptr;
}

float AttackValue(const HeroesController& hero) { return hero.AttackValue(); }
float AttackValue(const HeroesArena& fighter) { return fighter.damage + fighter.damageConnect; }

bool StrikeTarget(HeroesController& hero, float value) { return HitTarget(hero.target.Get(), value, &hero); }

bool StrikeTarget(HeroesArena& fighter, float value) {
  HeroesArena* t = fighter.target.Get();
  if (t == nullptr) return false;
  t->get_hit(value, false);
  return true;
}

BulletHeroes* ShotFor(HeroesController&, const std::string& path, gk::Vector3 from, gk::Vector2 dir, bool turn, float force) {
  return ShootAs<BulletHeroes>(path, from, dir, turn, force);
}
BulletHeroesArena* ShotFor(HeroesArena&, const std::string& path, gk::Vector3 from, gk::Vector2 dir, bool turn,
                           float force) {
  return ShootAs<BulletHeroesArena>(path, from, dir, turn, force);
}

int ShotOwner(const HeroesArena& fighter) { return fighter.teamID; }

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
  return priest_rules::ComponentsOf<HeroesArena>(CircleHits(fighter.trans->position().xy(), fighter.radius, OwnLayer(fighter)));
}

const char* OwnLayer(const HeroesController&) { return "Heroes"; }
const char* OwnLayer(const HeroesArena& fighter) { return arena_teams::OwnLayer(fighter.teamID); }

void TakeTarget(HeroesController& hero, EnemiesController* foe) { hero.target = foe != nullptr ? foe->gameObject() : nullptr; }
void TakeTarget(HeroesArena& fighter, HeroesArena* foe) { fighter.target = foe; }

std::vector<EnemiesController*> FoesInReach(const HeroesController& hero) { return priest_rules::EnemiesOf(hero.hit); }

std::vector<HeroesArena*> FoesInReach(const HeroesArena& fighter) { return fighter.FightersInReach(); }

void Strike(EnemiesController& foe, float value, HeroesController& by) { foe.get_hit(value, false, &by); }

void Strike(HeroesArena& foe, float value, HeroesArena&) { foe.get_hit(value, false); }

}  // namespace hero_rules
