/*
 * Plays totem clips and returns to a looping "idle" on completion; PlayUnlessCurrent, defined
 * here, also serves FlameAngry.
 */
#include "battle/widgets/TotemAnim.h"

#include "battle/widgets/SkeletonPlay.h"
#include "platform/anim/Skeleton.h"

void PlayUnlessCurrent(gk::SkeletonAnimation* s, const std::string& name, bool loop) {
  // Only names are compared: asking for the current clip with another loop flag changes nothing. A
  // null skeleton is ignored.
  if (s != nullptr && s->AnimationName() != name) s->state().SetAnimation(0, name, loop);
}

void TotemAnim::Start() {
  if (!skeleton) skeleton = GetComponent<gk::SkeletonAnimation>();
  if (gk::SkeletonAnimation* s = skeleton.Get())
    s->state().AddCompleteListener([this](gk::TrackEntry&) { SetAnim("idle", true); }, this);
}

void TotemAnim::SetAnim(const std::string& name, bool loop) { PlayUnlessCurrent(skeleton.Get(), name, loop); }
