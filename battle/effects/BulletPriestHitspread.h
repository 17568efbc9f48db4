#pragma once
// A hit flash: grows to 1.8 and fades to alpha 0.5 over 0.4 s, then goes.
#include "platform/core/Component.h"

namespace gk {
class SpriteRenderer;
}

class BulletPriestHitspread : public gk::Component {
 public:
  int type = 0;  // not read
  gk::SpriteRenderer* graphic = nullptr;

  void Start() override;
  void DestroyObject();
};
