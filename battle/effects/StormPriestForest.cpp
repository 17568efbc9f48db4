/*
 * Hits once per completed idle loop and counts the loops, so the clip's length sets both the pace
 * and the duration of the storm.
 */
#include "battle/effects/StormPriestForest.h"

#include <cmath>

#include "platform/anim/Skeleton.h"
#include "platform/core/Scene.h"

void StormPriestForest::SetAttributeExplode(float _damage, float _radius, HeroesController* _heroCon) {
  // Halved first, then truncated: 25 becomes 12.5 and then 12.
  SetStage(std::trunc(_damage * 0.5f), _radius, _heroCon);
}

void StormPriestForest::SetAttributeExplodeArena(float _damage, float _radius, int _teamID) {
  SetArena(std::trunc(_damage * 0.5f), _radius, _teamID);
}

void StormPriestForest::Start() {
  gk::SkeletonAnimation* sk = Skeleton();
  if (sk == nullptr) return;
  sk->state().AddCompleteListener([this](gk::TrackEntry& t) { AnimationComplete(t); }, this);
  SetAnim("idle", true);
}

void StormPriestForest::AnimationComplete(gk::TrackEntry& entry) {
  // The count check stops a further hit if another completion arrives after the destroy call.
  if (entry.animationName() != "idle" || count >= kCycles) return;
  ExplodeEither();
  ++count;
  if (count >= kCycles) gk::Destroy(gameObject());
}
