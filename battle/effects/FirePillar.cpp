/*
 * Steps a skeleton through its clips, each completion choosing the next, while "attack" events hit
 * and raise the count that lets the idle loop end.
 */
#include "battle/effects/FirePillar.h"

#include <cmath>

#include "platform/anim/Skeleton.h"
#include "platform/core/Scene.h"

void FirePillar::SetAttributeExplode(float _damage, float _radius, HeroesController* _heroCon) {
  SetStage(std::trunc(_damage), _radius, _heroCon);
}

void FirePillar::SetAttributeExplodeArena(float _damage, float _radius, int _teamID) {
  SetArena(std::trunc(_damage), _radius, _teamID);
}

void FirePillar::Start() {
  gk::SkeletonAnimation* sk = Skeleton();
  if (sk == nullptr) return;
  // Both listeners are attached before "born" starts, so none of its events are missed.
  sk->state().AddCompleteListener([this](gk::TrackEntry& t) { AnimationComplete(t); }, this);
  sk->state().AddEventListener([this](gk::TrackEntry& t, const gk::AnimEvent& e) { ActiveSkill(t, e); }, this);
  SetAnim("born", false);
}

void FirePillar::AnimationComplete(gk::TrackEntry& entry) {
  const std::string& name = entry.animationName();
  // A looping "idle" completes once per cycle: with 3 hits a cycle the count is 3, then 6, and
  // "end" follows the second.
  if (name == "born") {
    SetAnim("idle", true);
  } else if (name == "idle" && count >= kMinHits) {
    SetAnim("end", false);
  } else if (name == "end") {
    gk::Destroy(gameObject());
  }
}

void FirePillar::ActiveSkill(gk::TrackEntry&, const gk::AnimEvent& e) {
  if (e.name != "attack") return;
  // Counts events, not opponents hit, so an attack that reaches nobody still counts.
  ++count;
  ExplodeEither();
}
