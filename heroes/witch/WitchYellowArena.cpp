/*
 * Gives the lightning witch its power bar, its target search and its damage in the arena; with
 * nobody in reach the search walks on instead.
 */
#include "heroes/witch/WitchYellowArena.h"

#include "heroes/units/UnitTable.h"
#include "heroes/witch/WitchRules.h"
#include "heroes/witch/WitchYellow.h"

void WitchYellowArena::ReadRow(const UnitRow& row) {
  clipPower = WitchYellow2::AddPowerGauge(*gameObject(), {0, row.Float("barY") - WitchYellow2::kGaugeBelowBar, 0});
}

void WitchYellowArena::FindTarget() {
  witch_rules::PowerFindTarget(*this, trans, [this] {
    std::vector<HeroesArena*> found = FightersInReach();
    if (found.empty()) {
      WalkThrow();
    } else {
      target = found.front();
    }
  });
}

void WitchYellowArena::DealDamage() {
  HeroesArena* t = target.Get();
  if (t == nullptr) return;
  // With healthMax 200 the limit is 50, so 49 health earns the bonus and 50 does not.
  const bool weak = t->currentHealth < kExecuteBelow * t->healthMax;
  witch_rules::Strike(*this, weak ? damage + dmgAdd : damage);
}
