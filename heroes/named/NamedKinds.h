#pragma once
// The named heroes' classes by the names the class columns of their unit tables use: the stage
// heroes (heroes_named) and the arena fighters (arena_heroes_named).
#include "heroes/units/HeroFactory.h"

namespace named_kinds {
const hero_units::KindTable& NamedClasses();
}
