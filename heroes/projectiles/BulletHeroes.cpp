/*
 * Carries a projectile from its set-up call to its end. Contact projectiles go through
 * OnTriggerEnter2D to HitEnemy, which deals damage, applies an effect and decides whether the
 * flight goes on. Thrown ones fly to a point, and a completion step strikes the enemies around it.
 * Both ways end in DestroyObject, whose done_ flag makes later contacts, timers and flight
 * callbacks do nothing. The shooter is held as a reference that may have become null by the time
 * of a hit.
 */
#include "heroes/projectiles/BulletHeroes.h"

#include <cmath>

#include "battle/effects/ChildFirstTrigger.h"
#include "battle/effects/EffectHitTargetController.h"
#include "enemies/EnemiesController.h"
#include "heroes/HeroesPaths.h"
#include "heroes/base/HeroesController.h"
#include "heroes/rules/AreaHit.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/ShotFlights.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "state/GameManager.h"

namespace {
constexpr float kTurnReach = 2.0f;
constexpr float kIceRegion = 1.2f;
constexpr float kCurvedHammerReach = 1.2f;
constexpr float kPoisonFlaskReach = 0.8f;
constexpr float kSkeletonBombReach = 1.0f;
}  // namespace

void BulletHeroes::Awake() { trans = &transform(); }

void BulletHeroes::Start() {
  // A horse gets its end from MoveBulletHorse instead, because its charge time is given by the
  // caller.
  if (!isHorse) GK_INVOKE(DestroyObject, hero_rules::kShotLifetime);
}

void BulletHeroes::DestroyObject() {
  // The lifetime timer, a contact and a completed flight can each ask for the end; only the first
  // request counts.
  if (done_) return;
  done_ = true;
  gk::Destroy(gameObject());
}

// [SECTION] Set-up

void BulletHeroes::SetDamage(float _damage, HeroesController* _heroCon) {
  damage = _damage;
  heroCon = _heroCon;
}

void BulletHeroes::SetDamagePercent(float _damage, float _percentHit, HeroesController* _heroCon) {
  isHitPercent = true;
  percentHit = _percentHit;
  SetDamage(_damage, _heroCon);
}

void BulletHeroes::SetDamagePoison(float _damage, int _damagePoison, HeroesController* _heroCon) {
  damagePoison = _damagePoison;
  SetDamage(_damage, _heroCon);
}

void BulletHeroes::SetDamageIce(float _damage, float _percentRange, HeroesController* _heroCon) {
  percentRange = _percentRange;
  SetDamage(_damage, _heroCon);
}

void BulletHeroes::SetDamageIceObsess(float _damage, float _dmgExplode, HeroesController* _heroCon) {
  damageExplode = _dmgExplode;
  SetDamage(_damage, _heroCon);
}

// This leaves `damage` and isFire alone. The direct hit needs its own SetDamage, and the burning
// area appears only if isFire is set too, by the template or SetFireDragon.
void BulletHeroes::SetFireBurn(float _damageFire, float _healthMin, HeroesController* _heroCon) {
  isFireBurn = true;
  damageFire = _damageFire;
  healthMin = _healthMin;
  heroCon = _heroCon;
}

// [SECTION] Contact rule

void BulletHeroes::OnTriggerEnter2D(gk::Collider2D* other) {
  // A contact may still arrive after the projectile has ended, so done_ is tested before anything
  // else.
  if (done_ || other == nullptr || !other->gameObject()->CompareTag("Enemy")) return;
  auto* enemy = other->gameObject()->GetComponent<EnemiesController>();
  if (enemy == nullptr) {
    gk::LogWarning("Projectile contact with \"" + other->gameObject()->name + "\" skipped: tagged Enemy, no enemy");
    return;
  }
  HitEnemy(enemy);
}

void BulletHeroes::HitEnemy(EnemiesController* enemy) {
  if (done_ || enemy == nullptr) return;
  HeroesController* hero = heroCon.Get();
  // The position is taken before any damage, so the fire area appears where the enemy was struck
  // whatever the hit does to it.
  gk::Vector3 at = enemy->transform().position();
  // With isExplode but neither isHammer nor isSlowIce, a contact does no damage; it still counts
  // towards the end below. A hammer's direct hit multiplies damage by 5 against armour, so 10
  // becomes 50.
  if (isExplode || isHammer) {
    if (isHammer) {
      enemy->get_hit(enemy->isHaveArmor ? damage * 5 : damage, false, hero);
    } else if (isSlowIce) {
      SlowInRegion(at);
    }
  } else {
    if (isHitPercent) {
      enemy->HitPercent(damage, percentHit, hero);
    } else {
      enemy->get_hit(damage, false, hero);
    }
    // The first flag that holds wins.
    if (isPoison) {
      enemy->ShowEffectPoison(damagePoison);
    } else if (isIgnoreArmor) {
      enemy->IgnoreArmor();
    } else if (isSlowIce) {
      // The freeze is tied to the ice branch: isFrezze without isSlowIce has no effect, and
      // neither has it when isPoison or isIgnoreArmor comes first.
      if (isFrezze) enemy->ShowEffectFreeze(2);
      enemy->ShowEffectSlowIce();
    } else if (isFire) {
      enemy->ShowEffectFire(healthMin);
      if (isFireBurn) InstanceEffFire(at);
    } else if (isSpawnChildFirstTrigger) {
      SpawnChild();
      // Clearing the flag limits a projectile that flies on through several enemies to one split.
      isSpawnChildFirstTrigger = false;
    }
  }
  // Without isDestroy, contacts neither end the projectile nor count, so it passes through enemies
  // until its timer ends it.
  if (!isDestroy) return;
  // The count is tested before it grows, so maxTarget is the number of contacts survived. With
  // maxTarget 2, the first two raise countTarget to 1 and 2, and the third ends the projectile;
  // with 0 the first one does.
  if (countTarget < maxTarget) {
    if (isSomeTarget) {
      // The old velocity is cleared first, so the coming push alone sets the new direction.
      if (auto* body = GetComponent<gk::Rigidbody2D>()) body->velocity = {0, 0};
      FindTargetContinue(enemy->gameObject());
    }
    ++countTarget;
  } else {
    DestroyObject();
  }
}

// Turns to the first other enemy in snapshot order closer than 2, which need not be the nearest.
// If there is none, the projectile ends here even with contacts left.
void BulletHeroes::FindTargetContinue(gk::GameObject* ene) {
  gk::Vector2 here = trans->position().xy();
  for (const auto& ref : hero_rules::EnemySnapshot()) {
    gk::GameObject* go = ref.Get();
    if (go == nullptr || go == ene) continue;
    gk::Vector3 p = go->transform().position();
    if (gk::Vector2::Distance(p.xy(), here) >= kTurnReach) continue;
    pos = p;
    hero_rules::Push(gameObject(), p.xy() - here);
    return;
  }
  DestroyObject();
}

void BulletHeroes::SlowInRegion(gk::Vector3 _pos) {
  gk::Instantiate(heroes_paths::kExplodeIce, _pos, 0.0f);
  // The obsess effect goes to the first enemy of the whole list, only when it is in the area.
  gk::GameObject* first = GameManager::AllEnemies.empty() ? nullptr : GameManager::AllEnemies.front().Get();
  HeroesController* hero = heroCon.Get();
  // percentRange widens the radius in percent: 50 gives 1.2 * 1.5 = 1.8, and 0 leaves 1.2.
  hero_rules::ForEachEnemyWithin(_pos.xy(), kIceRegion * (1 + percentRange / 100.0f), [&](EnemiesController* e) {
    bool wasFirst = e->gameObject() == first;
    e->get_hit(damage, false, hero);
    if (isObsess && wasFirst) {
      e->ShowEffectSlowIceObsess(damageExplode);
    } else {
      e->ShowEffectSlowIce();
    }
  });
}

void BulletHeroes::InstanceEffFire(gk::Vector3 _pos) {
  gk::GameObject* fire = gk::Instantiate(heroes_paths::kWitchFireSkill, _pos, 0.0f);
  // A template that could not be created and one without the component both end in the error
  // below, and the projectile carries on.
  auto* area = fire != nullptr ? fire->GetComponent<EffectHitTargetController>() : nullptr;
  if (area == nullptr) {
    gk::LogError("Fire area template lacks its area-hit component");
    return;
  }
  area->SetAttributeExplode(damageFire, 0.4f, 0, nullptr);
}

void BulletHeroes::SpawnChild() {
  hero_rules::SpawnSplit(child, gameObject()->name, trans->position(),
                         [this](ChildFirstTrigger& striker) { striker.SetDamage(std::trunc(damageChild), isRight); });
}

// [SECTION] Movement

void BulletHeroes::MoveBulletStealGold(float posX) { hero_rules::FlyDash(*this, posX); }

void BulletHeroes::MoveBulletHorse(float _damage, float posY, bool _isR, float _timeDestroy, float _speed,
                                   HeroesController* _heroCon) {
  isRight = _isR;
  heroCon = _heroCon;
  damage = _damage;
  // A _speed of 5 is stored as 0.5. MoveBulletHeroHorse passes 0, so its charge gets no addition.
  speedHorseAdd = _speed / 10.0f;
  GK_INVOKE(DestroyObject, hero_rules::ChargeLifetime(_timeDestroy));
  hero_rules::FlyCharge(*this, posY);
}

// damageChild is stored for SpawnChild, which uses it if the template's split flag is set.
void BulletHeroes::MoveBulletHeroHorse(float _damage, float _damageChild, float posY, bool _isR, float _timeDestroy,
                                       HeroesController* _heroCon) {
  damageChild = _damageChild;
  MoveBulletHorse(_damage, posY, _isR, _timeDestroy, 0, _heroCon);
}

void BulletHeroes::MoveBulletHorseContinue() { hero_rules::FlyChargeOn(*this); }

void BulletHeroes::DoToPath(float _damage, const std::vector<gk::Vector3>& pointPath, HeroesController* _heroCon) {
  SetDamage(_damage, _heroCon);
  hero_rules::FlyPath(*this, pointPath, [this] { CompletePath(); });
}

void BulletHeroes::DoToPathPoison(float _damage, const std::vector<gk::Vector3>& pointPath, HeroesController* _heroCon) {
  SetDamage(_damage, _heroCon);
  hero_rules::FlyPath(*this, pointPath, [this] { CompletePathPoison(); });
}

void BulletHeroes::DoHammerMoveTarget(float _damage, gk::Vector3 _pos, float _radius, HeroesController* _heroCon) {
  SetDamage(_damage, _heroCon);
  radius = _radius;
  hero_rules::FlyTo(*this, _pos, [this] { ExplodeHammer(); });
}

void BulletHeroes::MoveBulletSkeleton(float _damage, gk::Vector3 _pos, HeroesController* _heroCon) {
  SetDamage(_damage, _heroCon);
  // The aimed point is kept because ExplodeSkeletonBomb strikes around `pos`, while ExplodeHammer
  // uses the place the hammer has reached.
  pos = _pos;
  hero_rules::FlyTo(*this, _pos, [this] { ExplodeSkeletonBomb(); });
}

// [SECTION] Area explosions

namespace {
// Every enemy within reach of the point, each once, in list order over a snapshot.
void Blast(gk::Vector3 at, float reach, float dmg, float armouredFactor, HeroesController* hero) {
  hero_rules::ForEachEnemyWithin(at.xy(), reach, [&](EnemiesController* e) {
    e->get_hit(e->isHaveArmor ? dmg * armouredFactor : dmg, false, hero);
  });
}
}  // namespace

void BulletHeroes::CompletePath() {
  // If the lifetime timer ran out during the flight, the landing is skipped: no effect and no
  // damage. The other completion steps start with the same test.
  if (done_) return;
  gk::Instantiate(heroes_paths::kExplodeHammer, pos, 0.0f);
  Blast(pos, kCurvedHammerReach, damage, 4, heroCon.Get());
  DestroyObject();
}

void BulletHeroes::CompletePathPoison() {
  if (done_) return;
  gk::Instantiate(heroes_paths::kExplodeArcherPoison, pos, 0.0f);
  // The flask hands `damage` to HitOneSecond instead of get_hit, with no armour factor and no
  // shooter.
  hero_rules::ForEachEnemyWithin(pos.xy(), kPoisonFlaskReach, [&](EnemiesController* e) { e->HitOneSecond(damage); });
  DestroyObject();
}

void BulletHeroes::ExplodeHammer() {
  if (done_) return;
  gk::Vector3 at = trans->position();
  gk::Instantiate(heroes_paths::kExplodeHammer2, at, 0.0f);
  Blast(at, radius, damage, 4, heroCon.Get());
  DestroyObject();
}

void BulletHeroes::ExplodeSkeletonBomb() {
  if (done_) return;
  gk::Instantiate(heroes_paths::kExplodeSkeletonBomb, pos, 0.0f);
  Blast(pos, kSkeletonBombReach, damage, 1, heroCon.Get());
  DestroyObject();
}
