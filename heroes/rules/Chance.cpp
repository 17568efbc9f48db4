/*
 * Draws percentages for the chance tests and turns vectors into angles.
 */
#include "heroes/rules/Chance.h"

#include <cmath>

#include "platform/core/Random.h"

namespace hero_rules {

float Roll() { return gk::Random::Range(0.0f, 100.0f); }
bool Chance(float percent) { return Roll() < percent; }
// At 0 percent a roll of exactly 100 still succeeds.
bool ChanceFromTop(float percent) { return Roll() >= 100.0f - percent; }
int RollInt() { return gk::Random::Range(0, 100); }
float Aim(gk::Vector2 v) { return std::atan2(v.y, v.x) * 57.29578f; }

}  // namespace hero_rules
