#pragma once
// The allied units that are components of their own (the free fighter, the temple walker): their
// rows in assets/units/allies.csv are built here; the rest of that table are hero units
// (allies_kinds::AlliesClasses() lists both).

namespace gk {
class GameObject;
}
struct UnitRow;

namespace allies {

// The temple walker from its row: no collider, the "Default" layer, its skeleton walking.
void BuildWalker(gk::GameObject& root, const UnitRow& row);

// A brawler (SupportHunter3 or SupportHunter3Arena) from its row: no collider and the "Default"
// layer, so no side's query finds it and a tap passes through; its skeleton and draw type.
template <class Brawler>
void BuildBrawler(gk::GameObject& root, const UnitRow& row);

// A row of the arena allies' table: the brawler, else an arena fighter (the companions) with
// companion 0's strong arrow and draw type.
void BuildArenaAlly(gk::GameObject& root, const UnitRow& row);
}  // namespace allies
