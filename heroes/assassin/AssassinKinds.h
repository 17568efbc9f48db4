#pragma once
// The assassins' classes by the names the class columns of their unit tables use: the stage heroes
// (heroes_assassins) and the arena fighters (arena_heroes_assassins).
#include "heroes/units/HeroFactory.h"

namespace assassin_kinds {
const hero_units::KindTable& AssassinClasses();
}
