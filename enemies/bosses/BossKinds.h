#pragma once
// The bosses of this folder by the class names of the enemy tables, the templates they create
// beside their table rows, and the scene bosses that stand on their stages' maps.
//
//   enemy_units::EnemyClasses()         includes BossClasses()
//   enemy_units::BuiltClasses()         includes BossBuilders(): the captain's introduction
//   enemy_units::RegisterAll()          runs RegisterBossTemplates() as one of its steps
//   PlaceSceneBosses(map, 23, paths)    the fortress, its doors and four gunners at path 1's gate
//   PlaceSceneBosses(map, 56, paths)    the captain and his three boss routes
#include <string>
#include <vector>

#include "enemies/EnemyFactory.h"

namespace gk {
class GameObject;
}
class PathMapController;

namespace boss_kinds {

const enemy_units::EnemyClassMap& BossClasses();

const enemy_units::BuiltClassMap& BossBuilders();

// Registers the worm's tail, the fortress door and the scene bosses' map pieces; their paths are
// appended to `paths`.
void RegisterBossTemplates(std::vector<std::string>& paths);

// Builds the scene boss of `stage` (if any) into the map object `map` being built, whose path
// lists `paths` holds. Other stages get nothing.
void PlaceSceneBosses(gk::GameObject& map, int stage, PathMapController& paths);

// Names of the scene pieces under a map, for tests and the validator.
inline constexpr const char* kFortressName = "Fortress";
inline constexpr const char* kCaptainName = "Captain";
inline constexpr const char* kBossRoutePrefix = "BossRoute";

// Gunner squares of the fortress (col, row), on the row above the map's top row.
struct GunnerSquare {
  int col;
  int row;
};
const std::vector<GunnerSquare>& FortressGunners();

}  // namespace boss_kinds
