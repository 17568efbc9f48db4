#pragma once
// The arena templates from assets/units/arena_*.csv: the fighters "HeroesArena/HeroesArena<c>_<k>_2"
// (arena_heroes, whose class column picks the kind's component), the shots (arena_projectiles) and
// the effects only the arena creates (arena_effects).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "heroes/units/HeroFactory.h"
#include "heroes/units/UnitTable.h"

namespace gk {
class GameObject;
}
class HeroesArena;

namespace arena_units {

inline constexpr const char* kFighterStem = "arena_heroes";
inline constexpr const char* kAllyTable = "units/arena_allies";  // companions and brawlers
inline constexpr const char* kShotStem = "arena_projectiles";
inline constexpr const char* kEffectStem = "arena_effects";

// "HeroesArena/HeroesArena<family>_<kind>_2"; the arena hero id's family and kind (id 0..31).
std::string FighterTemplate(int typeClass, int typeInClass);
std::string FighterTemplate(int arenaHeroId);

using hero_units::FighterFactory;
// Class name -> adds the component: the plain fighter and every family folder's fighters
// (hero_units::KindTables()). A kind is one class, one row in its folder's table and one in arena_heroes.
const std::map<std::string, FighterFactory, std::less<>>& FighterClasses();

void BuildFighter(gk::GameObject& root, const UnitRow& row);
void BuildShot(gk::GameObject& root, const UnitRow& row);

// Registers every row; returns the paths registered.
std::vector<std::string> RegisterAll();

}  // namespace arena_units
