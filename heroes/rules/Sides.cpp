#include "heroes/rules/Sides.h"

#include "battle/effects/EffectHitTargetController.h"
#include "battle/effects/StormPriestForest.h"
#include "enemies/EnemiesController.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/priest/PriestRules.h"
#include "heroes/rules/Circle.h"
#include "heroes/rules/Priests.h"
#include "heroes/rules/Shoot.h"

namespace hero_rules {

void StrikeTarget(HeroesController& hero, float value) {
  if (hero.target) HitTarget(hero.target.Get(), value, &hero);
}

void StrikeTarget(HeroesArena& fighter, float value) {
  if (HeroesArena* t = fighter.target.Get()) t->get_hit(value, false);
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
