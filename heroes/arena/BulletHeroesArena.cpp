/*
 * Carries an arena shot from its set-up to its end. A set-up or flight call stores damage and
 * team, then a trigger contact goes through HitFighter, or the end of a flight goes through
 * Explode, and both find their victims by teamID. DestroyObject is the common end: it sets done_,
 * after which contacts, timers and flight callbacks do nothing, so a shot that hit on the way does
 * not also explode.
 */
#include "heroes/arena/BulletHeroesArena.h"

#include "battle/effects/ChildFirstTrigger.h"
#include "battle/effects/EffectHitTargetController.h"
#include "heroes/HeroesPaths.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/ShotFlights.h"
#include "heroes/rules/Spawn.h"
#include "platform/core/Scene.h"

void BulletHeroesArena::Start() {
  // A charge is left out because MoveBulletHorse starts its own timer, with a length that depends
  // on the caller.
  if (!isHorse) GK_INVOKE(DestroyObject, hero_rules::kShotLifetime);
}

void BulletHeroesArena::DestroyObject() {
  if (done_) return;
  done_ = true;
  gk::Destroy(gameObject());
}

// [SECTION] Set-up

void BulletHeroesArena::SetDamage(float _damage, int _teamID) {
  // The team must be in place before the first contact, since both the tag test and the area hits
  // choose the side from it; unset, it counts as team 0.
  damage = _damage;
  teamID = _teamID;
  arena_teams::DrawAsSide(*gameObject(), teamID);
}

void BulletHeroesArena::SetDamagePercent(float _damage, float _percentHit, int _teamID) {
  // Makes a direct hit go through HitPercent instead of get_hit. An exploding shot does not look
  // at it and deals plain damage.
  isHitPercent = true;
  percentHit = _percentHit;
  SetDamage(_damage, _teamID);
}

void BulletHeroesArena::SetDamagePoison(float _damage, int _damagePoison, int _teamID) {
  // Takes effect only if the template has isPoison set; this call does not set it.
  damagePoison = _damagePoison;
  SetDamage(_damage, _teamID);
}

void BulletHeroesArena::SetFireBurn(float _damageFire, float _healthMin, int _teamID) {
  // Leaves damage alone, so the direct hit deals whatever SetDamage gave, or 0. The burning area
  // also needs isFire, from the template or SetFireDragon.
  isFireBurn = true;
  damageFire = _damageFire;
  healthMin = _healthMin;
  teamID = _teamID;
  arena_teams::DrawAsSide(*gameObject(), teamID);
}

void BulletHeroesArena::SetDamageIce(float _damage, float _percentRange, int _teamID) {
  percentRange = _percentRange;
  SetDamage(_damage, _teamID);
}

void BulletHeroesArena::SetDamageIceObsess(float _damage, float _dmgExplode, int _teamID) {
  damageExplode = _dmgExplode;
  SetDamage(_damage, _teamID);
}

// [SECTION] Contact

void BulletHeroesArena::OnTriggerEnter2D(gk::Collider2D* other) {
  // Sides are told apart by tag, so a fresh fighter, "Untagged" until its SetLayer runs, is not
  // hit before then.
  if (done_ || other == nullptr || !arena_teams::IsOpponentTag(teamID, other->gameObject()->tag)) return;
  // A tagged object without a fighter (a brawler, scenery) is no contact.
  HitFighter(other->gameObject()->GetComponent<HeroesArena>());
}

void BulletHeroesArena::HitFighter(HeroesArena* fighter) {
  if (done_ || fighter == nullptr) return;
  // Copied before any damage is dealt, so the effects below appear where the fighter stood even if
  // the hit moves or ends it.
  const gk::Vector3 at = fighter->transform().position();
  if (isExplode) {
    // With isExplode the touched fighter gets no direct hit; it is hit as part of the area around
    // itself. Without isSlowIce such a contact deals no damage.
    if (isSlowIce) {
      gk::Instantiate(heroes_paths::kExplodeIce, at, 0.0f);
      // percentRange widens the reach in percent: 25 gives 1.2 * 1.25 = 1.5, and 0 leaves 1.2.
      DealDamage(kIceReach * (1 + percentRange / 100.0f), damage, false, at);
    }
  } else {
    if (isHitPercent) {
      fighter->HitPercent(damage, percentHit);
    } else {
      fighter->get_hit(damage, false);
    }
    // The first flag that holds wins.
    if (isPoison) {
      fighter->ShowEffectPoison(damagePoison);
    } else if (isIgnoreArmor) {
      fighter->IgnoreArmor();  // after the hit: it marks the next one
    } else if (isSlowIce) {
      // Freezing also needs SetFrezze. Without it the shot just deals its damage, and the flags
      // below are still not tried.
      if (isFrezze) fighter->ShowEffectFreeze(kFreezeTime);
    } else if (isFire) {
      fighter->ShowEffectFire();
      if (isFireBurn) {
        if (auto* area = hero_rules::SpawnWith<EffectHitTargetController>(heroes_paths::kWitchFireSkill, at, "area-hit component"))
          area->SetAttributeExplodeArena(damageFire, kFireAreaReach, 0, teamID);
      }
    } else if (isSpawnChildFirstTrigger) {
      // Cleared before the spawn so that the split happens once, even when the shot flies on and
      // touches more fighters.
      isSpawnChildFirstTrigger = false;
      hero_rules::SpawnSplit(child, gameObject()->name, trans->position(),
                             [this](ChildFirstTrigger& s) { s.SetDamageArena(damageChild, isRight, teamID); });
    }
  }
  // Without isDestroy the shot goes on through its target and can hit the next one.
  if (isDestroy) DestroyObject();
}

// [SECTION] Flights

void BulletHeroesArena::MoveBulletHorse(float _damage, float posY, bool _isR, float _timeDestroy, float _speed, int _teamID) {
  // FlyCharge is handed just the shot and posY, so direction, damage and extra speed must be in
  // the fields before it is called.
  isRight = _isR;
  SetDamage(_damage, _teamID);
  // A speed of 5 is stored as 0.5.
  speedHorseAdd = _speed / 10.0f;
  GK_INVOKE(DestroyObject, hero_rules::ChargeLifetime(_timeDestroy));
  hero_rules::FlyCharge(*this, posY);
}

void BulletHeroesArena::MoveBulletHeroHorse(float _damage, float _damageChild, float posY, bool _isR, float _timeDestroy,
                                            int _teamID) {
  // Stored first, so the strikes' damage is ready before the charge can touch anyone. The 0 passed
  // below means no extra speed.
  damageChild = _damageChild;
  MoveBulletHorse(_damage, posY, _isR, _timeDestroy, 0, _teamID);
}

void BulletHeroesArena::MoveBulletHorseContinue() { hero_rules::FlyChargeOn(*this); }

void BulletHeroesArena::DoToPath(float _damage, const std::vector<gk::Vector3>& pointPath, int _teamID) {
  SetDamage(_damage, _teamID);
  // The blast waits for the end of the path; if a contact has ended the shot by then, CompletePath
  // does nothing.
  hero_rules::FlyPath(*this, pointPath, [this] { CompletePath(); });
}

void BulletHeroesArena::DoToPathPoison(float _damage, const std::vector<gk::Vector3>& pointPath, int _teamID) {
  SetDamage(_damage, _teamID);
  hero_rules::FlyPath(*this, pointPath, [this] { CompletePathPoison(); });
}

void BulletHeroesArena::DoHammerMoveTarget(float _damage, gk::Vector3 _pos, float _radius, int _teamID) {
  SetDamage(_damage, _teamID);
  // Kept in a field because the callback at the end of the flight has no arguments.
  radius = _radius;
  hero_rules::FlyTo(*this, _pos, [this] { ExplodeHammer(); });
}

void BulletHeroesArena::MoveBulletSkeleton(float _damage, gk::Vector3 _pos, int _teamID) {
  SetDamage(_damage, _teamID);
  // The bomb goes off at this stored point, not at wherever its object is when the flight ends.
  pos = _pos;
  hero_rules::FlyTo(*this, _pos, [this] { ExplodeSkeletonBomb(); });
}

// Gives neither damage nor team, so a dash that should hurt needs a separate set-up call.
void BulletHeroesArena::MoveBulletStealGold(float posX) { hero_rules::FlyDash(*this, posX); }

// [SECTION] Explosions

int BulletHeroesArena::DealDamage(float reach, float dmg, bool isEff, gk::Vector3 center) const {
  // Depth is dropped: only the distance in the plane counts, and a fighter exactly at the reach is
  // not hit.
  return arena_teams::HitOpponentsWithin(teamID, center.xy(), reach, dmg, isEff);
}

void BulletHeroesArena::Explode(const char* effect, gk::Vector3 at, float reach, float dmg) {
  // Keeps a flight that ends after the shot is done from adding a second effect and more damage.
  if (done_) return;
  gk::Instantiate(effect, at, 0.0f);
  DealDamage(reach, dmg, false, at);
  DestroyObject();
}

void BulletHeroesArena::CompletePath() { Explode(heroes_paths::kExplodeHammer, pos, kPathReach, damage); }

void BulletHeroesArena::CompletePathPoison() {
  // Smaller but stronger than the plain path blast: damage 10 deals 30 within 0.8, where
  // CompletePath deals 10 within 1.2. It is a plain hit and poisons no one.
  Explode(heroes_paths::kExplodeArcherPoison, pos, kFlaskReach, kFlaskFactor * damage);
}

// Goes off where the hammer is at that moment, with the radius given at launch.
void BulletHeroesArena::ExplodeHammer() { Explode(heroes_paths::kExplodeHammer2, trans->position(), radius, damage); }

void BulletHeroesArena::ExplodeSkeletonBomb() { Explode(heroes_paths::kExplodeSkeletonBomb, pos, kBombReach, damage); }
