#pragma once
// The curved throw's path and the timed buff's end.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace hero_rules {

// Three points from `from` to `to` rising `height` above the straight line at its middle; the
// third point (index 2) is where the throw lands.
std::vector<gk::Vector3> ArcPath(gk::Vector3 from, gk::Vector3 to, float height);
// The lobbed throw of the named heroes: start, the middle 1 above the higher end, target.
std::vector<gk::Vector3> LobPath(gk::Vector3 from, gk::Vector3 to);

// A timed end by name in scaled time on `owner`: with `restart` a pending end of that name is
// cancelled first, otherwise every call adds its own end.
void ScheduleEnd(gk::Component& owner, const std::string& name, float delay, bool restart, std::function<void()> end);

}  // namespace hero_rules
