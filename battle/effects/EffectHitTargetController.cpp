/*
 * Explodes once on Start, or repeatedly from a coroutine when it is a fire. A setter first hands
 * truncated damage and the radius to the base class, whose ExplodeEither leads to Explode or
 * ExplodeArena. Both raise explosions_, and Fire loops on that count, so an explosion that did not
 * raise it would keep the area burning.
 */
#include "battle/effects/EffectHitTargetController.h"

#include <cmath>

#include "enemies/EnemiesController.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/rules/AreaHit.h"
#include "platform/core/Scene.h"

void EffectHitTargetController::SetAttributeExplode(float _damage, float _radius, float _isHeavyBlow,
                                                    HeroesController* _heroCon) {
  SetStage(std::trunc(_damage), _radius, _heroCon);
  isHeavyBlow = _isHeavyBlow;
}

void EffectHitTargetController::SetAttributeExplodeFire(float _damage, float _radius, float _healthMin,
                                                        HeroesController* _heroCon) {
  SetStage(std::trunc(_damage), _radius, _heroCon);
  heathMin = _healthMin;
}

void EffectHitTargetController::SetAttributeExplodeArena(float _damage, float _radius, float _isHeavyBlow, int _teamID) {
  SetArena(std::trunc(_damage), _radius, _teamID);
  isHeavyBlow = _isHeavyBlow;
}

void EffectHitTargetController::Start() {
  if (isFire) {
    StartCoroutine(Fire());
  } else {
    ExplodeEither();
  }
}

gk::Routine EffectHitTargetController::Fire() {
  // A wait follows the last explosion too, so the area goes about 12 x 0.5 = 6 s after its first
  // hit.
  while (explosions_ < kFireExplosions) {
    ExplodeEither();
    co_await gk::WaitForSeconds{kFirePeriod};
  }
  gk::Destroy(gameObject());
}

void EffectHitTargetController::Explode() {
  ++explosions_;
  HeroesController* hero = heroCon.Get();
  hero_rules::ForEachEnemyWithin(transform().position().xy(), radius, [&](EnemiesController* e) {
    if (isFire) {
      // The threshold is set before Burn so that it is in place when the burning begins.
      e->healthMin = heathMin;
      e->InstanceEffectFireBurn();
      e->Burn();
    }
    float hitDamage = damage;
    // With damage 40 and isHeavyBlow 25 a frozen enemy takes 40 + 10 = 50. The sum is not
    // truncated again: 37 gives 46.25.
    if (isHeavyBlow > 0 && e->isIce) hitDamage += damage * isHeavyBlow / 100.0f;
    e->get_hit(hitDamage, false, hero);
  });
}

void EffectHitTargetController::ExplodeArena() {
  ++explosions_;
  arena_teams::ForEachOpponentWithin(teamID, transform().position().xy(), radius, [&](HeroesArena* f) {
    // Arena fire only shows the flames; there is no burn threshold and no Burn call.
    if (isFire) f->ShowEffectFire();
    f->get_hit(damage, false);
  });
}
