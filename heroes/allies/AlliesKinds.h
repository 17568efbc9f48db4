#pragma once
// The allied classes the unit tables name (allies, arena_heroes): the hero units, the arena
// companions and the units that are components of their own (built by heroes/allies/AlliesContent.h).
// The first companion reads its strong arrow (effAttack2) and draw type.
#include "heroes/units/HeroFactory.h"

namespace allies_kinds {
const hero_units::KindTable& AlliesClasses();
}
