/*
 * Moves an object against the finger's movement, so that the view seems to be dragged along. The
 * smooth form lets Pan() move the object only to measure the step, then spreads that step over the
 * following frames.
 */
#include "battle/camera/CameraMove.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

void CameraMove::Awake() { _trans = &transform(); }

void CameraMove::Pan() {
  gk::Camera* cam = Camera ? Camera.Get() : gk::Camera::main();
  if (cam == nullptr || _trans == nullptr) return;
  gk::Vector2 d = gk::Input::DragDeltaWorld(cam, RequiredFingerCount, IgnoreGuiFingers);
  if (d.x == 0 && d.y == 0) return;
  _trans->Translate({-d.x * Sensitivity, -d.y * Sensitivity, 0});
}

void CameraMove::LateUpdate() { Pan(); }

void CameraSmoothMove::LateUpdate() {
  if (_trans == nullptr) return;
  gk::Vector3 old = _trans->localPosition;
  Pan();
  remainingDelta = remainingDelta + (_trans->localPosition - old);
  // The exponential makes the smoothing independent of the frame rate: with Dampening 10 and a
  // frame of 0.1 s, about 63% of the remaining way is covered.
  float f = 1.0f - std::exp(-Dampening * gk::Time::deltaTime);
  gk::Vector3 next = remainingDelta * (1.0f - f);  // from remainingDelta towards zero by f
  gk::Vector3 p = old + remainingDelta - next;
  // std::clamp needs its limits in order, so a swapped pair is sorted first.
  p.x = std::clamp(p.x, std::min(ClampX.x, ClampX.y), std::max(ClampX.x, ClampX.y));
  p.y = std::clamp(p.y, std::min(ClampY.x, ClampY.y), std::max(ClampY.x, ClampY.y));
  p.z = old.z;
  _trans->localPosition = p;
  remainingDelta = next;
}
