/*
 * Reads the templates IceCast spawns for its alternative bolt and area skill.
 */
#include "heroes/witch/WitchIceArena.h"

#include "heroes/units/UnitTable.h"
#include "heroes/witch/WitchRules.h"

void WitchIceArena::ReadRow(const UnitRow& row) {
  effAttack2 = row.Text("effAttack2");
  effSkill = row.Text("effSkill");
}

