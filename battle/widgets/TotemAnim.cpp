#include "battle/widgets/TotemAnim.h"

#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"

namespace {

void PlayUnlessCurrent(gk::SkeletonAnimation* s, const std::string& name, bool loop) {
  if (s != nullptr && s->AnimationName() != name) s->state().SetAnimation(0, name, loop);
}

}  // namespace

void TotemAnim::Start() {
  if (!skeleton) skeleton = GetComponent<gk::SkeletonAnimation>();
  if (gk::SkeletonAnimation* s = skeleton.Get())
    s->state().AddCompleteListener([this](gk::TrackEntry&) { SetAnim("idle", true); }, this);
}

void TotemAnim::SetAnim(const std::string& name, bool loop) { PlayUnlessCurrent(skeleton.Get(), name, loop); }

void FlameAngry::Start() {
  if (!skeleton) skeleton = GetComponent<gk::SkeletonAnimation>();
  if (gk::SkeletonAnimation* s = skeleton.Get())
    s->state().AddCompleteListener([this](gk::TrackEntry& e) { AnimationComplete(e.animationName()); }, this);
}

void FlameAngry::AnimationComplete(const std::string& name) {
  // "idle" and "left" end the same way as every other animation.
  RunAnim("idle");
}

void FlameAngry::RunAnim(const std::string& name) { PlayUnlessCurrent(skeleton.Get(), name, true); }

void FlameAngry::FlipEnemies(bool right) {
  if (gk::SkeletonAnimation* s = skeleton.Get()) s->skeleton().scaleX = right ? 1.0f : -1.0f;
}

void FlameAngry::SetAnim(const std::string& name, bool loop) { PlayUnlessCurrent(skeleton.Get(), name, loop); }

void GraphicController::SetGraphic(int direction) { gk::LogDebug("Graphic direction " + std::to_string(direction)); }
