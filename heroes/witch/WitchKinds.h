#pragma once
// The witch classes the unit tables name (heroes_witches, arena_heroes), with what each reads from
// its row beyond the shared columns: effAttack2, effSkill, firePillar, child, childPriest,
// childWarrior, bombSkeleton, and the power gauge of the tier-2 lightning witch (just under its
// health bar).
#include "heroes/units/HeroFactory.h"

namespace witch_kinds {
const hero_units::KindTable& WitchClasses();
}
