#pragma once
// Sets an object's depth (world z) from its height (world y) so that 2D objects sort by height:
// z = y / 10 at start; then each frame, unless static, z = -(|y| / 2) for effects and y / 10 for
// the rest. x and y are never changed.
#include "platform/core/Component.h"

class AutoSorting : public gk::Component {
 public:
  gk::Transform* trans = nullptr;  // own transform, taken when created
  bool isEffect = false;
  bool isStatic = false;

  void Awake() override { trans = &transform(); }
  void Start() override;
  void Update() override;

  static float StartDepth(float y) { return y / 10.0f; }
  static float FrameDepth(float y, bool isEffect);
};
