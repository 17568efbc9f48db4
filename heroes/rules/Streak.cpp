/*
 * Stretches a picture over the gap between two points: SpawnAimed turns it along the plane offset,
 * then the x scale sets its length.
 */
#include "heroes/rules/Streak.h"

#include "heroes/rules/Shoot.h"
#include "platform/core/Object.h"

namespace hero_rules {

gk::GameObject* SpawnStreak(const std::string& path, gk::Vector3 from, gk::Vector3 to, float unitLength) {
  gk::Vector2 d = (to - from).xy();
  gk::GameObject* streak = SpawnAimed(path, from, d);
  // An offset of (6, 8) has length 10, so a unitLength of 5 gives an x scale of 2.
  if (streak != nullptr) streak->transform().localScale = {d.magnitude() / unitLength, 1, 0};
  return streak;
}

}  // namespace hero_rules
