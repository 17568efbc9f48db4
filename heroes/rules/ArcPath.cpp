/*
 * Computes the points of curved throws and schedules named ends.
 */
#include "heroes/rules/ArcPath.h"

#include <algorithm>

namespace hero_rules {

std::vector<gk::Vector3> ArcPath(gk::Vector3 from, gk::Vector3 to, float height) {
  gk::Vector3 mid = (from + to) * 0.5f;
  gk::Vector3 quarter = from + (to - from) * 0.25f;
  // From (0, 0) to (4, 0) with height 2 this gives (1, 1.5), (2, 2), (4, 0); the start is left
  // out.
  return {quarter + gk::Vector3{0, height * 0.75f, 0}, mid + gk::Vector3{0, height, 0}, to};
}

std::vector<gk::Vector3> LobPath(gk::Vector3 from, gk::Vector3 to) {
  return {from, {(from.x + to.x) / 2, std::max(to.y, from.y) + 1, 0}, to};
}

void ScheduleEnd(gk::Component& owner, const std::string& name, float delay, bool restart, std::function<void()> end) {
  // Cancelling must come first, or it would remove the new end too.
  if (restart) owner.CancelInvoke(name);
  owner.Invoke(name, delay, std::move(end));
}

}  // namespace hero_rules
