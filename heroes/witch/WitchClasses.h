#pragma once
// The witch classes the unit tables name, with what each reads from its row beyond the shared
// columns: effAttack2, effSkill, firePillar, child, childPriest, childWarrior, bombSkeleton, and
// the power gauge of the tier-2 lightning witch (just under its health bar).
#include <vector>

#include "heroes/units/HeroTemplates.h"

namespace witch_family {

std::vector<hero_units::HeroClass> Classes();

}  // namespace witch_family
