#pragma once
// The priest classes the unit tables name, with what each reads from its row beyond the shared
// columns: treeBaby and storm of the tier-2 forest priest, the tier-2 wolf priest's two totems.
#include <vector>

#include "heroes/units/HeroTemplates.h"

namespace priest_family {

std::vector<hero_units::HeroClass> Classes();

}  // namespace priest_family
