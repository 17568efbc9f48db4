#pragma once
// The camera size by the screen's shape: type 0 the battle, any other type the stage selection
// (which also sets the vertical limits of its smooth camera).
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace gk {
class Camera;
}

class CameraSmoothMove;

class CameraAspectRatio : public gk::Component {
 public:
  int type = 0;
  gk::Ref<gk::Camera> Camera;
  gk::Ref<CameraSmoothMove> cameraSmoothMove;

  void Awake() override;
  void SetAspectRatioGamePlay();
  void SetAspectRatioSelectMap();

  // Width / height brought to one decimal, ties to even (1.25 gives 1.2, 1.78 gives 1.8).
  static float RoundedRatio(float width, float height);
};
