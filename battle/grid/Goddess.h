#pragma once
// The goddess statue: an enemy that reaches it takes hearts itself; the statue only shows it.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"

namespace gk {
class SpriteRenderer;
}

class Goddess : public gk::Component {
 public:
  gk::Ref<gk::SpriteRenderer> spriteRenderer;
  std::vector<std::shared_ptr<gk::Sprite>> spriteGoddess;  // 3
  std::string effTrigger;
  int hp = 10;

  void TriggerEnemies();
  void InstanceEffectTrigger();
};
