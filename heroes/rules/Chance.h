#pragma once
// Rolls and aim shared by the hero families, their projectiles and (later) the arena fighters.
#include "platform/core/Math.h"

namespace hero_rules {

float Roll();                        // uniform real in [0, 100], both ends possible
bool Chance(float percent);          // a roll below percent
bool ChanceFromTop(float percent);   // a roll of at least 100 - percent
int RollInt();                       // uniform integer in [0, 100)
float Aim(gk::Vector2 v);            // atan2(y, x) in degrees

}  // namespace hero_rules
