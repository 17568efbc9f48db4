#pragma once
// One of the monster's tentacles rising beside the broken ship: its start clip (set on the
// template) is followed by the matching idle loop; it stays for the rest of the battle.
#include "platform/anim/Skeleton.h"
#include "platform/core/Component.h"

class HandOcopus : public gk::Component {
 public:
  gk::SkeletonAnimation* skeletonHand = nullptr;

  void Start() override;
  void AnimationComplete(gk::TrackEntry& entry);
};
