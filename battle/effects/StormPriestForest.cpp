#include "battle/effects/StormPriestForest.h"

#include <cmath>

#include "enemies/EnemiesController.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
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

void StormPriestForest::Explode() {
  HeroesController* hero = heroCon.Get();
  hero_rules::ForEachEnemyWithin(transform().position().xy(), radius,
                                 [&](EnemiesController* e) { e->get_hit(damage, false, hero); });
}

void StormPriestForest::ExplodeArena() {
  hero_rules::ForEachArenaOpponentWithin(teamID, transform().position().xy(), radius,
                                         [&](HeroesArena* f) { f->get_hit(damage, false); });
}

void StormPriestForest::SetAnim(const std::string& nameAnim, bool loop) {
  if (skeletonEffect == nullptr) return;
  auto cur = skeletonEffect->state().GetCurrent(0);
  if (cur != nullptr && cur->animationName() == nameAnim) return;
  skeletonEffect->state().SetAnimation(0, nameAnim, loop);
}
