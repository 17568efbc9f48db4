#pragma once
// The attacking tree a forest priest makes of a map tree: hits the first visible enemy of the
// battle every `timeAtk` seconds, on the "attack" event of its animation.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace gk {
class SkeletonAnimation;
}

class TreePriestForest : public gk::Component {
 public:
  std::string effAttack;  // hit effect template
  gk::Ref<gk::GameObject> target;
  float timeAtk = 2.0f;
  float crrTime = 0;
  float damage = 0;
  gk::Ref<gk::SkeletonAnimation> skeleton;

  void Start() override;
  void Update() override;
  void OnAttackEvent();                    // the "attack" event
  void OnComplete(const std::string& anim);  // any completion
};
