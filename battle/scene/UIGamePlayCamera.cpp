// [SECTION] Camera of the battle controller: the limits by the stage record's extension and the
// moves when certain bosses enter.
#include "battle/camera/CameraMove.h"
#include "battle/scene/UIGamePlayController.h"
#include "platform/tween/TransformTweens.h"

namespace {

struct CameraLimits {
  bool setX;
  gk::Vector2 clampX;
  bool setY;
  gk::Vector2 clampY;
};

// By the stage record's extension 1..6; other values keep the camera's scene limits.
bool LimitsOf(int extension, CameraLimits& out) {
  switch (extension) {
    case 1: out = {true, {0, 1.6f}, true, {0, 1.6f}}; return true;
    case 2: out = {true, {0, 1.6f}, true, {0, 0.6f}}; return true;
    case 3: out = {true, {0, 2.6f}, true, {0, 2.6f}}; return true;
    case 4: out = {true, {0, 0.64f}, true, {0, 0.6f}}; return true;
    case 5: out = {false, {}, true, {0, 1.6f}}; return true;
    case 6: out = {true, {0, 1.6f}, true, {0, 0.8f}}; return true;
    default: return false;
  }
}

void MoveCamera(CameraSmoothMove* camera, gk::Vector3 to) {
  if (camera == nullptr) return;
  gk::DOLocalMove(camera->transform(), to, 1.0f).SetEase(gk::Ease::Linear);
}

}  // namespace

void UIGamePlayController::CheckSmoothCamera() {
  CameraSmoothMove* camera = SmoothMove.Get();
  CameraLimits limits{};
  if (camera == nullptr || !stageInfo || !LimitsOf(stageInfo->extension, limits)) return;
  if (limits.setX) camera->ClampX = limits.clampX;
  if (limits.setY) camera->ClampY = limits.clampY;
}

void UIGamePlayController::MoveCameraMaxY() { MoveCamera(SmoothMove.Get(), {0, 2.5f, 0}); }

void UIGamePlayController::MoveCameraMaxX() { MoveCamera(SmoothMove.Get(), {1.6f, 0.3f, 0}); }

void UIGamePlayController::MoveCameraOcopus() { MoveCamera(SmoothMove.Get(), {0.64f, 0.3f, 0}); }
