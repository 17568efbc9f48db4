#pragma once
// Writes a direction id to the debug log; numberBlur is read by nothing.
#include "platform/core/Component.h"

class GraphicController : public gk::Component {
 public:
  float numberBlur = 0.25f;
  void SetGraphic(int direction);
};
