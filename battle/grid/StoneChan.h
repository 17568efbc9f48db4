#pragma once
// A stone block on a path (tag "Stone", trigger collider): breaks at the fifth hit.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"

namespace gk {
class SpriteRenderer;
}

class StoneChan : public gk::Component {
 public:
  int health = 5;
  gk::Ref<gk::SpriteRenderer> spriteRenderer;
  std::vector<std::shared_ptr<gk::Sprite>> spriteStone;  // by health, >= 4

  void Awake() override;
  void BreakStone();
  void SetSpriteStone();
};
