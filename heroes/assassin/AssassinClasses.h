#pragma once
// The assassin family's classes by the names the unit table's class column uses, and the
// template values only they carry.
#include <string>
#include <utility>
#include <vector>

#include "heroes/units/HeroFactory.h"

namespace assassin_classes {
const std::vector<std::pair<std::string, hero_units::HeroFactory>>& All();
// Copies the row's assassin-only cells (clone, isClone, effBackStab, effAttackSpecial,
// effAttackPiranha) onto `hero` when it is of a class that has them.
void ApplyRow(HeroesController& hero, const UnitRow& row);
}  // namespace assassin_classes
