/*
 * Supplies one table of witch classes for both forms, pairing class names with makers. Stage
 * heroes that take extra columns carry a row reader next to the maker, wrapped by ReadAs; the
 * arena entries carry none, and the fire and ice fighters read their columns in their own ReadRow.
 */
#include "heroes/witch/WitchKinds.h"

#include "heroes/witch/Witch.h"
#include "heroes/witch/WitchFire.h"
#include "heroes/witch/WitchFireArena.h"
#include "heroes/witch/WitchIce.h"
#include "heroes/witch/WitchIceArena.h"
#include "heroes/witch/WitchPurple.h"
#include "heroes/witch/WitchPurpleArena.h"
#include "heroes/witch/WitchShadow.h"
#include "heroes/witch/WitchShadowArena.h"
#include "heroes/witch/WitchYellow.h"
#include "heroes/witch/WitchYellowArena.h"
#include "platform/ui/Graphic.h"

namespace witch_kinds {

namespace {

void ReadFire(WitchFire2& w, const UnitRow& row) { w.firePillar = row.Text("firePillar"); }

void ReadIce(WitchIce2& w, const UnitRow& row) {
  w.effAttack2 = row.Text("effAttack2");
  w.effSkill = row.Text("effSkill");
}

// Builds the gauge as well as reading: barY less kGaugeBelowBar is its vertical offset, and the
// result is kept in clipPower for ShowPower to fill.
void ReadYellow(WitchYellow2& w, const UnitRow& row) {
  w.clipPower = WitchYellow2::AddPowerGauge(*w.gameObject(), {0, row.Float("barY") - WitchYellow2::kGaugeBelowBar, 0});
}

void ReadShadow(ShadowWitch& w, const UnitRow& row) { w.child = row.Text("child"); }

// The plain child is read too, because PickSummon falls back to it whenever the roll does not give
// the priest.
void ReadShadow2(WitchShadow2& w, const UnitRow& row) {
  ReadShadow(w, row);
  w.childPriest = row.Text("childPriest");
  w.childWarrior = row.Text("childWarrior");
  w.bombSkeleton = row.Text("bombSkeleton");
}

}  // namespace

using hero_units::MakeFighter;
using hero_units::MakeHero;
using hero_units::ReadAs;

const hero_units::KindTable& WitchClasses() {
  // A function-local static is built once, on the first call, so callers may keep the reference
  // until the program ends.
  static const hero_units::KindTable classes = {
      .heroes =
          {
              {"Witch", MakeHero<Witch>()},
              {"WitchFire1", MakeHero<WitchFire1>()},
              {"WitchFire2", MakeHero<WitchFire2>(), ReadAs<WitchFire2>(&ReadFire)},
              {"WitchIce1", MakeHero<WitchIce1>()},
              {"WitchIce2", MakeHero<WitchIce2>(), ReadAs<WitchIce2>(&ReadIce)},
              {"WitchPurple1", MakeHero<WitchPurple1>()},
              {"WitchPurple2", MakeHero<WitchPurple2>()},
              {"WitchYellow1", MakeHero<WitchYellow1>()},
              {"WitchYellow2", MakeHero<WitchYellow2>(), ReadAs<WitchYellow2>(&ReadYellow)},
              {"WitchShadow1", MakeHero<WitchShadow1>(), ReadAs<ShadowWitch>(&ReadShadow)},
              {"WitchShadow2", MakeHero<WitchShadow2>(), ReadAs<WitchShadow2>(&ReadShadow2)},
          },
      .fighters =
          {
              {"WitchFireArena", MakeFighter<WitchFireArena>()},
              {"WitchIceArena", MakeFighter<WitchIceArena>()},
              {"WitchPurpleArena", MakeFighter<WitchPurpleArena>()},
              {"WitchShadowArena", MakeFighter<WitchShadowArena>()},
              {"WitchYellowArena", MakeFighter<WitchYellowArena>()},
          },
  };
  return classes;
}

}  // namespace witch_kinds
