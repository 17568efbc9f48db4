#pragma once
// The assassins' arena classes by the names the arena tables' class column uses
// (arena_heroes_assassins); their stage classes are listed in AssassinClasses.
#include "heroes/units/HeroFactory.h"

namespace assassin_kinds {
const hero_units::KindTable& AssassinClasses();
}
