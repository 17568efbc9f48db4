#pragma once
// The totem's looping skeleton: back to "idle" after any other animation.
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
