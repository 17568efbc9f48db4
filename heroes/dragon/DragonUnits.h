#pragma once
// The dragon templates, built from the rows of two tables: the battle dragons "Dragons/<Kind><stars>"
// (and the shadow dragon's clones) from assets/units/dragons.csv, the arena dragons
// "DragonsArena/<Kind>Arena<stars>" (and theirs) from assets/units/arena_dragons.csv. In both the
// class column picks the kind, `level` the size and so the clip prefix; the kinds' own columns name
// the templates they create. A dragon stands on its own layer "Dragon", untagged: no unit's cast,
// shot or area hit finds it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "heroes/units/UnitTable.h"

namespace gk {
class GameObject;
}
class DragonArena;
class DragonController;

namespace dragon_units {

inline constexpr const char* kTable = "units/dragons";
inline constexpr const char* kArenaTable = "units/arena_dragons";

using DragonFactory = std::function<DragonController*(gk::GameObject&)>;
using ArenaDragonFactory = std::function<DragonArena*(gk::GameObject&)>;
const std::map<std::string, DragonFactory, std::less<>>& DragonClasses();  // class name -> adds it
const std::map<std::string, ArenaDragonFactory, std::less<>>& ArenaDragonClasses();

// The dragon of `row` on `root`; false (logged) when its class is unknown.
bool BuildDragon(gk::GameObject& root, const UnitRow& row);

// Registers every row of both tables; returns the paths registered.
std::vector<std::string> RegisterAll();

}  // namespace dragon_units
