/*
 * Follows a tentacle's start clip with the looping idle clip of the same side, so start_Middle
 * leads to idle_Middle; a clip with another name changes nothing.
 */
#include "enemies/bosses/HandOcopus.h"

void HandOcopus::Start() {
  if (skeletonHand == nullptr) skeletonHand = GetComponent<gk::SkeletonAnimation>();
  if (skeletonHand != nullptr)
    skeletonHand->state().AddCompleteListener([this](gk::TrackEntry& e) { AnimationComplete(e); }, this);
}

void HandOcopus::AnimationComplete(gk::TrackEntry& entry) {
  const std::string& n = entry.animationName();
  for (const char* side : {"Behind", "Middle", "Front"}) {
    if (n == std::string("start_") + side) {
      skeletonHand->state().SetAnimation(0, std::string("idle_") + side, true);
      return;
    }
  }
}
