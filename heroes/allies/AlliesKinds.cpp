/*
 * Maps the class names in the allies' rows to the code that makes each unit. Heroes and fighters
 * go through the shared makers, while units that are plain components have builders of their own.
 * A class added to the table needs its entry here under the same spelling.
 */
#include "heroes/allies/AlliesKinds.h"

#include "heroes/allies/Allies.h"
#include "heroes/allies/AlliesArena.h"
#include "heroes/allies/AlliesContent.h"

namespace allies_kinds {

namespace {

// Only the battle's companion is read here; its arena twin gets the same two columns in
// BuildArenaAlly.
void ReadHunter(SupportHunter1& s, const UnitRow& row) {
  s.effAttack2 = row.Text("effAttack2");
  s.type = row.Int("type");
}

}  // namespace

using hero_units::MakeFighter;
using hero_units::MakeHero;

const hero_units::KindTable& AlliesClasses() {
  // Built once, on the first call, so the returned reference stays valid for later callers.
  static const hero_units::KindTable classes = {
      .heroes =
          {
              {"SupportHunter1", MakeHero<SupportHunter1>(), hero_units::ReadAs<SupportHunter1>(&ReadHunter)},
              {"SupportHunter2", MakeHero<SupportHunter2>()},
              {"HeroesBlackSailor", MakeHero<HeroesBlackSailor>()},
              {"HeroesRepairSailor", MakeHero<HeroesRepairSailor>()},
          },
      .fighters =
          {
              {"SupportHunter1Arena", MakeFighter<SupportHunter1Arena>()},
              {"SupportHunter2Arena", MakeFighter<SupportHunter2Arena>()},
          },
      .builders =
          {
              {"SupportHunter3", &allies::BuildBrawler<SupportHunter3>},
              {"HeroWalkTemple", &allies::BuildWalker},
          },
  };
  return classes;
}

}  // namespace allies_kinds
