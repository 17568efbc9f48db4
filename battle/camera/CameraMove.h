#pragma once
// The finger-drag pan of the battle camera (`CameraMove`) and its smoothed, clamped form
// (`CameraSmoothMove`), both stepped in LateUpdate, after the frame's normal work.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace gk {
class Camera;
}

class CameraMove : public gk::Component {
 public:
  gk::Ref<gk::Camera> Camera;     // converts finger movement (the main camera when empty)
  bool IgnoreGuiFingers = true;   // fingers on widgets do not pan
  int RequiredFingerCount = 0;    // fingers a pan needs; 0 any
  float Distance = 1.0f;          // in front of the camera, where the movement is measured
  float Sensitivity = 1.0f;

  void Awake() override;
  void LateUpdate() override;

 protected:
  void Pan();  // moves the object by minus the finger movement
  gk::Transform* _trans = nullptr;
};

class CameraSmoothMove : public CameraMove {
 public:
  float Dampening = 10.0f;
  gk::Vector2 ClampX{0, 0};  // minimum, maximum of the local x
  gk::Vector2 ClampY{0, 0};
  gk::Vector3 remainingDelta;

  void LateUpdate() override;
};

// An empty component type.
class Ball : public gk::Component {};
