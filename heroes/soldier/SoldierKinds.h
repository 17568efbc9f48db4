#pragma once
// The soldier family's classes by the names the unit tables' class column uses (heroes_soldiers,
// arena_heroes).
#include "heroes/units/HeroFactory.h"

namespace soldier_kinds {
const hero_units::KindTable& SoldierClasses();
}
