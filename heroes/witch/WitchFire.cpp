/*
 * Passes both tiers' casts to the shared fire rules; tier 2 also counts towards a pillar each
 * frame, after the base step.
 */
#include "heroes/witch/WitchFire.h"

#include "heroes/witch/WitchRules.h"

void WitchFire1::DealDamage() { witch_rules::CastFireBolt(*this, kBurnChance, kBurnDamage, 0); }

void WitchFire2::DealDamage() { witch_rules::CastFireBolt(*this, kBurnChance, statSkill[0], statSkill[2]); }

void WitchFire2::Update() {
  HeroesController::Update();
  witch_rules::CountToPillar(*this);
}

void WitchFire2::FirePillar() { witch_rules::CastPillar(*this); }
