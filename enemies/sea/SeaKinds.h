#pragma once
// The sea and sailor kinds and the sea bosses by the class names of the enemy tables, and the
// templates of their non-enemy pieces (the boss's rope, the ship fight's traps, tentacles and
// broken piece, the map's water tiles and axe points).
//
//   enemy_units::EnemyClasses()     includes SeaClasses()
//   enemy_units::RegisterAll()      runs RegisterSeaTemplates() as one of its steps
#include <string>
#include <vector>

#include "enemies/EnemyFactory.h"

namespace sea_kinds {

const enemy_units::EnemyClassMap& SeaClasses();

// Registers the pieces above; their paths are appended to `paths`.
void RegisterSeaTemplates(std::vector<std::string>& paths);

}  // namespace sea_kinds
