/*
 * Connects the arena fighter to the shared fire rules: each frame runs the base step, then the
 * pillar count, which calls FirePillar() when due.
 */
#include "heroes/witch/WitchFireArena.h"

#include "heroes/units/UnitTable.h"
#include "heroes/witch/WitchRules.h"

void WitchFireArena::ReadRow(const UnitRow& row) { firePillar = row.Text("firePillar"); }

void WitchFireArena::Update() {
  HeroesArena::Update();
  witch_rules::CountToPillar(*this);
}

void WitchFireArena::DealDamage() { witch_rules::CastFireBolt(*this, kBurnChance, statSkill[0], 0); }

void WitchFireArena::FirePillar() { witch_rules::CastPillar(*this); }
