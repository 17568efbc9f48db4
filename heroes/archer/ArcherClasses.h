#pragma once
// The archer family's classes by the names the unit table's class column uses.
#include <string>
#include <utility>
#include <vector>

#include "heroes/units/HeroTemplates.h"

namespace archer_classes {
const std::vector<std::pair<std::string, hero_units::HeroFactory>>& All();
}
