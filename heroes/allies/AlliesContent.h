#pragma once
// The allied units that are components of their own (the free fighter, the temple walker): their
// rows in assets/units/allies.csv are built here; the rest of that table are hero units.
#include <map>
#include <string>

namespace gk {
class GameObject;
}
struct UnitRow;
class HeroesController;

namespace allies {

using RowBuilder = void (*)(gk::GameObject&, const UnitRow&);
const std::map<std::string, RowBuilder, std::less<>>& ComponentClasses();

// Fields of the hero-unit allies beyond the shared hero columns.
void ApplyAllyRow(HeroesController& hero, const UnitRow& row);
}  // namespace allies
