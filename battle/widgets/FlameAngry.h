#pragma once
// The soldier axe's flame overlay: back to "idle" after any animation, turned with its soldier.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace gk {
class SkeletonAnimation;
}

class FlameAngry : public gk::Component {
 public:
  gk::Ref<gk::SkeletonAnimation> skeleton;
  void Start() override;
  virtual void AnimationComplete(const std::string& name);
  virtual void RunAnim(const std::string& name);
  void FlipEnemies(bool right);
  void SetAnim(const std::string& name, bool loop);
};
