/*
 * Casts the tier-1 bolt with a final argument of false, which keeps CastBolt from turning it
 * towards the target.
 */
#include "heroes/witch/WitchIce.h"

#include "heroes/witch/WitchRules.h"

void WitchIce1::DealDamage() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundIceBall);
  if (BulletHeroes* bolt = witch_rules::CastBolt(*this, effAttack, t->transform().position(), false))
    bolt->SetDamage(checkDamage(damage), this);
}
