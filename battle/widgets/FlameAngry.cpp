/*
 * Start hooks the skeleton's completion event, and each completion asks for a looping "idle"
 * through PlayUnlessCurrent, which leaves a running "idle" alone. SetAnim takes the same path with
 * the caller's own loop flag.
 */
#include "battle/widgets/FlameAngry.h"

#include "battle/widgets/SkeletonPlay.h"
#include "platform/anim/Skeleton.h"

void FlameAngry::Start() {
  if (!skeleton) skeleton = GetComponent<gk::SkeletonAnimation>();
  if (gk::SkeletonAnimation* s = skeleton.Get())
    s->state().AddCompleteListener([this](gk::TrackEntry& e) { AnimationComplete(e.animationName()); }, this);
}

void FlameAngry::AnimationComplete(const std::string&) {
  // "idle", "left" and every other animation end the same way.
  RunAnim("idle");
}

void FlameAngry::RunAnim(const std::string& name) { PlayUnlessCurrent(skeleton.Get(), name, true); }

void FlameAngry::FlipEnemies(bool right) {
  // Overwrites scaleX with 1 or -1, so any other horizontal scale is lost.
  if (gk::SkeletonAnimation* s = skeleton.Get()) s->skeleton().scaleX = right ? 1.0f : -1.0f;
}

void FlameAngry::SetAnim(const std::string& name, bool loop) { PlayUnlessCurrent(skeleton.Get(), name, loop); }
