/*
 * Tier-1 poison archer: its arrows carry the fixed kPoison, where tier 2 works the amount out from
 * skills.
 */
#include "heroes/archer/ArcherPlain.h"

#include "heroes/rules/ArcherRules.h"

void ArcherPoison1::DealDamage() { archer_rules::PoisonArrow(*this, Arrow(*this), kPoison); }
void ArcherPoison1::DealDamage1() { archer_rules::Strike(*this, &AudioController::SoundAssassin); }
void ArcherPoison1::Attack() { SetAnim(archer_rules::RangeAnim(*this), false); }

