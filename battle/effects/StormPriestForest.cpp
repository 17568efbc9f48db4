#include "battle/effects/StormPriestForest.h"

#include <cmath>

#include "enemies/EnemiesController.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/rules/Anim.h"
#include "heroes/rules/AreaHit.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Scene.h"

void StormPriestForest::SetAttributeExplode(float _damage, float _radius, HeroesController* _heroCon) {
  heroCon = _heroCon;
  radius = _radius;
  damage = std::trunc(_damage * 0.5f);
}

void StormPriestForest::SetAttributeExplodeArena(float _damage, float _radius, int _teamID) {
  isArena = true;
  radius = _radius;
  teamID = _teamID;
  damage = std::trunc(_damage * 0.5f);
}

void StormPriestForest::Start() {
  if (skeletonEffect == nullptr) skeletonEffect = GetComponent<gk::SkeletonAnimation>();
  if (skeletonEffect == nullptr) return;
  skeletonEffect->state().AddCompleteListener([this](gk::TrackEntry& t) { AnimationComplete(t); }, this);
  SetAnim("idle", true);
}

void StormPriestForest::AnimationComplete(gk::TrackEntry& entry) {
  if (entry.animationName() != "idle" || count >= kCycles) return;
  if (isArena) {
    ExplodeArena();
  } else {
    Explode();
  }
  ++count;
  if (count >= kCycles) gk::Destroy(gameObject());
}

void StormPriestForest::Explode() { hero_rules::HitEnemiesWithin(transform().position().xy(), radius, damage, heroCon.Get()); }

void StormPriestForest::ExplodeArena() { hero_rules::HitArenaOpponentsWithin(teamID, transform().position().xy(), radius, damage); }

void StormPriestForest::SetAnim(const std::string& nameAnim, bool loop) { hero_rules::PlayUnlessCurrent(skeletonEffect, nameAnim, loop); }
