/*
 * Maps the class names that unit rows carry to the makers that build the priests, with stage
 * heroes and arena fighters in separate lists. An entry can also carry a reader, which finishes a
 * priest from its row. The table is built on the first request, and later callers share it by
 * const reference.
 */
#include "heroes/priest/PriestKinds.h"

#include "heroes/priest/Priest.h"
#include "heroes/priest/PriestDamage.h"
#include "heroes/priest/PriestForest.h"
#include "heroes/priest/PriestHealing.h"
#include "heroes/priest/PriestSeen.h"
#include "heroes/priest/PriestWolf.h"

namespace priest_kinds {

namespace {

constexpr float kTotemOffset = 0.45f;

void ReadForest(PriestForest2& p, const UnitRow& row) {
  p.treeBaby = row.Text("treeBaby");
  p.storm = row.Text("storm");
}

// The row is ignored: the totems sit 0.45 to either side whatever the table holds.
void ReadWolf(PriestWolf2& p, const UnitRow&) { PriestWolf2::AddTotems(p, kTotemOffset); }

}  // namespace

using hero_units::MakeFighter;
using hero_units::MakeHero;
using hero_units::ReadAs;

const hero_units::KindTable& PriestClasses() {
  // A function-local static is built on the first call, so the table does not depend on the
  // initialisation order of globals in other sources.
  static const hero_units::KindTable classes = {
      .heroes =
          {
              {"Priest", MakeHero<Priest>()},
              {"PriestDamage1", MakeHero<PriestDamage1>()},
              {"PriestDamage2", MakeHero<PriestDamage2>()},
              {"PriestHealing1", MakeHero<PriestHealing1>()},
              {"PriestHealing2", MakeHero<PriestHealing2>()},
              {"PriestSeen1", MakeHero<PriestSeen1>()},
              {"PriestSeen2", MakeHero<PriestSeen2>()},
              {"PriestForest1", MakeHero<PriestForest1>()},
              {"PriestForest2", MakeHero<PriestForest2>(), ReadAs<PriestForest2>(&ReadForest)},
              {"PriestWolf1", MakeHero<PriestWolf1>()},
              {"PriestWolf2", MakeHero<PriestWolf2>(), ReadAs<PriestWolf2>(&ReadWolf)},
          },
      .fighters =
          {
              {"PriestDamageArena", MakeFighter<PriestDamageArena>()},
              {"PriestHealingArena", MakeFighter<PriestHealingArena>()},
              {"PriestSeenArena", MakeFighter<PriestSeenArena>()},
              {"PriestForestArena", MakeFighter<PriestForestArena>()},
              {"PriestWolfArena", MakeFighter<PriestWolfArena>()},
          },
  };
  return classes;
}

}  // namespace priest_kinds
