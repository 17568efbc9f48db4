/*
 * Fires the tier-1 gun: without a target nothing happens, else GunFire runs before GunDamage reads
 * countGun.
 */
#include "heroes/archer/ArcherGun.h"

#include "heroes/rules/ArcherRules.h"
#include "platform/anim/Skeleton.h"

void ArcherGun1::DealDamage() {
  if (!target) return;
  archer_rules::GunFire(*this, kMaxStreak);
  // The zeros stand where tier 2 passes its skill bonuses.
  hero_rules::HitTarget(target.Get(), checkDamage(static_cast<float>(archer_rules::GunDamage(AttackValue(), 0, 0, countGun))),
                        this);
}

void ArcherGun1::Attack() { SetAnim("attack", false); }

