#pragma once
// Self-destroying animation players: the object goes at the completion numbered maxAnim + 1.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace gk {
class SkeletonAnimation;
class SkeletonGraphic;
}  // namespace gk

class FinishAnim : public gk::Component {
 public:
  int countAnim = 0;
  int maxAnim = 0;
  gk::Ref<gk::SkeletonAnimation> skeleton;
  void Start() override;
  void OnComplete();
};

class FinishAnimGraphic : public gk::Component {
 public:
  int countAnim = 0;
  int maxAnim = 0;
  gk::Ref<gk::SkeletonGraphic> skeleton;
  void Start() override;
  void OnComplete();
};
