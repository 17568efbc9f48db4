#pragma once
// The priest classes the unit tables name (heroes_priests, arena_heroes), with what each reads from
// its row beyond the shared columns: treeBaby and storm of the tier-2 forest priest, the tier-2 wolf
// priest's two totems.
#include "heroes/units/HeroFactory.h"

namespace priest_kinds {
const hero_units::KindTable& PriestClasses();
}
