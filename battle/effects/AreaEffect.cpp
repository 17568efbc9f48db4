/*
 * Gives area effects their stored values and a hit around their own position. A derived effect
 * fills them through SetStage() or SetArena(), then ExplodeEither() picks the form by isArena.
 * Both forms are virtual, so an override is used there too.
 */
#include "battle/effects/AreaEffect.h"

#include "heroes/base/HeroesController.h"
#include "heroes/rules/Anim.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/rules/AreaHit.h"
#include "platform/anim/Skeleton.h"

// The position is read at the moment of the hit, so an effect that has moved strikes where it is
// now.
void AreaEffect::Explode() { hero_rules::HitEnemiesWithin(transform().position().xy(), radius, damage, heroCon.Get()); }

void AreaEffect::ExplodeArena() {
  arena_teams::HitOpponentsWithin(teamID, transform().position().xy(), radius, damage);
}

void AreaEffect::ExplodeEither() {
  if (isArena) {
    ExplodeArena();
  } else {
    Explode();
  }
}

void AreaEffect::SetAnim(const std::string& nameAnim, bool loop) { hero_rules::PlayUnlessCurrent(Skeleton(), nameAnim, loop); }

void AreaEffect::SetStage(float _damage, float _radius, HeroesController* _heroCon) {
  heroCon = _heroCon;
  radius = _radius;
  damage = _damage;
}

void AreaEffect::SetArena(float _damage, float _radius, int _teamID) {
  isArena = true;
  teamID = _teamID;
  radius = _radius;
  damage = _damage;
}

gk::SkeletonAnimation* AreaEffect::Skeleton() {
  if (skeletonEffect == nullptr) skeletonEffect = GetComponent<gk::SkeletonAnimation>();
  return skeletonEffect;
}
