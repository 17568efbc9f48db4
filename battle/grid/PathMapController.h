#pragma once
// On every map template "BGGamePlay/Map<n>": the waypoints of the stage's paths (children of the
// map, entry first) and its targets (the ship on the ship maps; otherwise objects carrying a
// TargetInBattle).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class PathMapController : public gk::Component {
 public:
  std::vector<gk::Ref<gk::GameObject>> listPath, listPath2, listPath3;
  std::vector<gk::Ref<gk::GameObject>> target;
};
