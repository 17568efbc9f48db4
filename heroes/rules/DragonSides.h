#pragma once
// What differs between a battle dragon's work and an arena dragon's, written once as overloads on
// what each side hands on: a battle unit's shots and effects credit a hero (a dragon credits none:
// its side is a null hero), an arena unit's carry its team id; the enemy and the fighter take a hit
// each their own way; the pike hero of each form takes the element (PikeElement).
#include "battle/effects/EffectHitTargetHaveEvent.h"
#include "battle/effects/StormPriestForest.h"
#include "enemies/EnemiesController.h"
#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/named/HeroNamed.h"
#include "heroes/named/PikeElement.h"
#include "heroes/projectiles/BulletHeroes.h"

namespace dragon_rules {

inline void SetUpShot(BulletHeroes& b, float damage, HeroesController* side) { b.SetDamage(damage, side); }
inline void SetUpShot(BulletHeroesArena& b, float damage, int side) { b.SetDamage(damage, side); }
inline void SetUpTornado(StormPriestForest& s, float damage, float reach, HeroesController* side) {
  s.SetAttributeExplode(damage, reach, side);
}
inline void SetUpTornado(StormPriestForest& s, float damage, float reach, int side) { s.SetAttributeExplodeArena(damage, reach, side); }
inline void SetUpBomb(EffectHitTargetHaveEvent& e, float damage, float reach, HeroesController* side) {
  e.SetAttributeExplodeSock(damage, reach, side);
}
inline void SetUpBomb(EffectHitTargetHaveEvent& e, float damage, float reach, int side) {
  e.SetAttributeExplodeSockArena(damage, reach, side);
}
// An ordinary hit.
inline void Strike(EnemiesController* enemy, float damage) { enemy->get_hit(damage, false, nullptr); }
inline void Strike(HeroesArena* fighter, float damage) { fighter->get_hit(damage, false); }
// Who takes the element: the battle's pike hero itself, the arena's the fighter's PikeElement.
inline HeroPike* ElementTaker(HeroPike* pike) { return pike; }
inline PikeElement* ElementTaker(HeroesArena* pike) { return dynamic_cast<PikeElement*>(pike); }

}  // namespace dragon_rules
