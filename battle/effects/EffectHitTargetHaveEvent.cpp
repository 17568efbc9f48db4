/*
 * Hits the opponents around it whenever its skeleton raises "attack", and may stun or drag those
 * it hits. The setters pass damage and radius to the base class, and the Sock forms also raise
 * isSock. Start subscribes to the skeleton, and ActiveSkill hands each matching event to
 * ExplodeEither, which leads to the stage or the arena form.
 */
#include "battle/effects/EffectHitTargetHaveEvent.h"

#include <cmath>

#include "enemies/EnemiesController.h"
#include "heroes/arena/ArenaTeams.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/rules/AreaHit.h"
#include "platform/anim/Skeleton.h"
#include "platform/tween/TransformTweens.h"

void EffectHitTargetHaveEvent::SetAttributeExplode(float _damage, float _radius, HeroesController* _heroCon) {
  // Only whole damage is passed on: 12.9 becomes 12.
  SetStage(std::trunc(_damage), _radius, _heroCon);
}

void EffectHitTargetHaveEvent::SetAttributeExplodeSock(float _damage, float _radius, HeroesController* _heroCon) {
  SetAttributeExplode(_damage, _radius, _heroCon);
  isSock = true;
}

void EffectHitTargetHaveEvent::SetAttributeExplodeArena(float _damage, float _radius, int _teamID) {
  SetArena(std::trunc(_damage), _radius, _teamID);
}

void EffectHitTargetHaveEvent::SetAttributeExplodeSockArena(float _damage, float _radius, int _teamID) {
  SetAttributeExplodeArena(_damage, _radius, _teamID);
  isSock = true;
}

void EffectHitTargetHaveEvent::Start() {
  gk::SkeletonAnimation* sk = Skeleton();
  if (sk == nullptr) return;
  sk->state().AddEventListener([this](gk::TrackEntry& t, const gk::AnimEvent& e) { ActiveSkill(t, e); }, this);
}

void EffectHitTargetHaveEvent::ActiveSkill(gk::TrackEntry&, const gk::AnimEvent& e) {
  if (e.name == "attack") ExplodeEither();
}

void EffectHitTargetHaveEvent::Explode() {
  HeroesController* hero = heroCon.Get();
  // Taken once per explosion, so the enemies caught by it are all pulled to the same point.
  gk::Vector3 here = transform().position();
  hero_rules::ForEachEnemyWithin(here.xy(), radius, [&](EnemiesController* e) {
    e->get_hit(damage, false, hero);
    // The stun wins: with both flags set, nothing is pulled.
    if (isSock) {
      e->Stun(kStun);
    } else if (isAdsorb) {
      // SetSpeedBased turns the duration argument into a speed, so an enemy 0.9 units away arrives
      // after 0.5 s.
      gk::DOMove(e->transform(), here, kPullSpeed).SetSpeedBased().SetEase(gk::Ease::Linear);
    }
  });
}

void EffectHitTargetHaveEvent::ExplodeArena() {
  arena_teams::ForEachOpponentWithin(teamID, transform().position().xy(), radius, [&](HeroesArena* f) {
    f->get_hit(damage, false);
    // isAdsorb is not read here, so arena fighters are never pulled.
    if (isSock) f->Stun(kStun);
  });
}
