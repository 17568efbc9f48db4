#pragma once
// The archer family's classes by the names the unit tables' class column uses (heroes_archers,
// arena_heroes). Every archer that shoots arrows reads its fire-altar arrow (fireArrow).
#include "heroes/units/HeroFactory.h"

namespace archer_kinds {
const hero_units::KindTable& ArcherClasses();
}
