/*
 * Attacks by range, with an arrow or a close strike that is passed no sound.
 */
#include "heroes/archer/Archer.h"

void Archer::Attack() { SetAnim(archer_rules::RangeAnim(*this), false); }

void Archer::DealDamage() { archer_rules::Arrow(*this, ArrowTemplate()); }

void Archer::DealDamage1() { archer_rules::Strike(*this, nullptr); }
