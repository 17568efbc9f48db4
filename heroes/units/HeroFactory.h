#pragma once
// The factory types of the hero kinds, apart from the registry so that a family folder needs only
// these. Every family folder gives one table of rows {class column of its unit table, factory}:
//
//   <folder>_kinds::<Folder>Classes()   e.g. soldier_kinds::SoldierClasses(), read by HeroClasses()
//                                       and arena_units::FighterClasses()
//   heroes:   {"SoldierAxe1", MakeHero<SoldierAxe1>()}          a stage hero that is its component
//             {"PriestWolf2", MakeHero<PriestWolf2>(), reader}  one that reads columns of its own
//   fighters: {"SoldierAxeArena", MakeFighter<SoldierAxeArena>()}  an arena fighter
//   builders: {"HeroWalkTemple", BuildWalker}                   a unit that is no hero: builds itself
//
// A kind that plays like another is a row of the same class set by its columns, never a class of
// its own. Adding a kind: its class, one row here, and its rows in assets/units/<table>.csv.
#include <functional>
#include <string>
#include <vector>

#include "heroes/units/UnitTable.h"
#include "platform/core/Object.h"

class HeroesController;
class HeroesArena;

namespace hero_units {

// Adds the class's component to a template's root.
using HeroFactory = std::function<HeroesController*(gk::GameObject&)>;
template <class T>
HeroFactory MakeHero() {
  return [](gk::GameObject& go) -> HeroesController* { return go.AddComponent<T>(); };
}

// What a class's row sets beyond the shared columns (templates it creates, extra parts of the unit).
using HeroRowReader = std::function<void(HeroesController&, const UnitRow&)>;
// A reader of the class T (or its subclasses) only.
template <class T>
HeroRowReader ReadAs(void (*read)(T&, const UnitRow&)) {
  return [read](HeroesController& h, const UnitRow& row) {
    if (auto* t = dynamic_cast<T*>(&h)) read(*t, row);
  };
}

struct HeroClass {
  std::string name;
  HeroFactory make;
  HeroRowReader readRow = {};  // may be empty
};

using FighterFactory = std::function<HeroesArena*(gk::GameObject&)>;
template <class T>
FighterFactory MakeFighter() {
  return [](gk::GameObject& go) -> HeroesArena* { return go.AddComponent<T>(); };
}

struct FighterClass {
  std::string name;
  FighterFactory make;
};

// A row that is not a hero: the builder makes the whole template.
using RowBuilder = void (*)(gk::GameObject&, const UnitRow&);
struct BuiltClass {
  std::string name;
  RowBuilder build;
};

// One family folder's classes: the stage heroes, the arena fighters, the units that build themselves.
struct KindTable {
  std::vector<HeroClass> heroes;
  std::vector<FighterClass> fighters;
  std::vector<BuiltClass> builders;
};

}  // namespace hero_units
