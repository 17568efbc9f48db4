#pragma once
// One cell of the team grid: the slot 0..8 a drop on it fills. Cells carry the tag "GridArena", by
// which a drop finds them among everything under the finger.
#include "platform/core/Component.h"

class IndexController : public gk::Component {
 public:
  static constexpr const char* kTag = "GridArena";
  int index = 0;
};
