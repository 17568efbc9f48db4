/*
 * Looses the tier-1 machine bow's fan of arrows, wider when the archer stands on a tree.
 */
#include "heroes/archer/ArcherMachine.h"

#include "heroes/rules/ArcherRules.h"

namespace {
float FanShare(const HeroesController& h) { return archer_rules::FanShare(h.AttackValue()); }
}  // namespace

// At two thirds an arrow, an attack value of 30 gives 60 over 3 arrows and 100 over 5.
void ArcherMachine1::DealDamage() { isOnTree ? Shoot5Bullet() : Shoot3Bullet(); }
void ArcherMachine1::Attack() { SetAnim("attack", false); }
void ArcherMachine1::Shoot3Bullet() { archer_rules::Fan(*this, Arrow(*this), 3, FanShare(*this)); }
void ArcherMachine1::Shoot5Bullet() { archer_rules::Fan(*this, Arrow(*this), 5, FanShare(*this)); }

