#pragma once
// The named heroes' arena classes by the names the arena tables' class column uses
// (arena_heroes_named); their stage classes are listed in NamedClasses.
#include "heroes/units/HeroFactory.h"

namespace named_kinds {
const hero_units::KindTable& NamedClasses();
}
