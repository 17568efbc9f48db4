#pragma once
// A pirate spot on a path: type 0 catches the enemy over it, any other type (the closing spot)
// releases it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class PointWaterPirate;

class WaterPirate : public gk::Component {
 public:
  int type = 0;
  gk::Ref<::PointWaterPirate> PointWaterPirate;
  gk::Ref<gk::GameObject> hit;  // the last enemy found

  void Update() override;
};
