#pragma once
// Self-destroying animation players: the object goes at the completion numbered maxAnim + 1.
// FinishAnim drives a world skeleton, FinishAnimGraphic a user-interface one.
#include "platform/anim/Skeleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

template <class SkeletonType>
class FinishAnimOf : public gk::Component {
 public:
  int countAnim = 0;
  int maxAnim = 0;
  gk::Ref<SkeletonType> skeleton;

  void Start() override {
    countAnim = 0;
    if (!skeleton) skeleton = GetComponent<SkeletonType>();
    if (SkeletonType* s = skeleton.Get()) s->state().AddCompleteListener([this](gk::TrackEntry&) { OnComplete(); }, this);
  }
  void OnComplete() {
    if (countAnim >= maxAnim) gk::Destroy(gameObject());
    countAnim += 1;
  }
};

class FinishAnim : public FinishAnimOf<gk::SkeletonAnimation> {};
class FinishAnimGraphic : public FinishAnimOf<gk::SkeletonGraphic> {};
