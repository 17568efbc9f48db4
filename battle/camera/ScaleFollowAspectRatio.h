#pragma once
// Screen fit: type 0 sets GameManager::aspectRatio (the grid's horizontal step and the dialogs'
// horizontal scale), type 2 widens a rectangle by it, any other type widens a scale by it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ScaleFollowAspectRatio : public gk::Component {
 public:
  float width = 1136.0f;  // the design screen
  float height = 640.0f;
  int type = 0;
  gk::Ref<gk::GameObject> objectScale;

  void Awake() override;
  void RescaleCamera();

  // (screenW / screenH) / (width / height), at least 0.77.
  static float FitFactor(float screenW, float screenH, float width = 1136.0f, float height = 640.0f);
};
