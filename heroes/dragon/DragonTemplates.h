#pragma once
// The battle dragon templates "Dragons/<Kind><stars>" (and the shadow dragon's clones), built from
// the rows of assets/units/dragons.csv: the class column picks the kind, `level` the size and so
// the clip prefix; the kinds' own columns name the templates they create.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "heroes/units/UnitTable.h"

namespace gk {
class GameObject;
}
class DragonController;

namespace dragon_units {

inline constexpr const char* kTable = "units/dragons";

using DragonFactory = std::function<DragonController*(gk::GameObject&)>;
const std::map<std::string, DragonFactory, std::less<>>& DragonClasses();  // class name -> adds it

// The dragon of `row` on `root`; false (logged) when its class is unknown.
bool BuildDragon(gk::GameObject& root, const UnitRow& row);

// Registers every row of the dragon table; returns the paths registered.
std::vector<std::string> RegisterAll();

}  // namespace dragon_units
