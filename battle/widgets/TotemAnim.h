#pragma once
// Looping skeletons: the totem and the soldier axe's flame overlay go back to "idle" after any
// other animation.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace gk {
class SkeletonAnimation;
}

class TotemAnim : public gk::Component {
 public:
  gk::Ref<gk::SkeletonAnimation> skeleton;
  void Start() override;
  void SetAnim(const std::string& name, bool loop);
};

class FlameAngry : public gk::Component {
 public:
  gk::Ref<gk::SkeletonAnimation> skeleton;
  void Start() override;
  virtual void AnimationComplete(const std::string& name);
  virtual void RunAnim(const std::string& name);
  void FlipEnemies(bool right);
  void SetAnim(const std::string& name, bool loop);
};

// Writes a direction id to the debug log; numberBlur is read by nothing.
class GraphicController : public gk::Component {
 public:
  float numberBlur = 0.25f;
  void SetGraphic(int direction);
};
