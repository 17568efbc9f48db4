/*
 * Casts one bolt at the target's current position; without a target nothing happens, not even the
 * sound, and a failed cast sets no damage.
 */
#include "heroes/witch/Witch.h"

#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Sound.h"
#include "heroes/witch/WitchCast.h"

void Witch::Attack() { SetAnim("attack", false); }

void Witch::DealDamage() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundIceBall);
  if (BulletHeroes* bolt = witch_rules::CastBolt(*this, effAttack, t->transform().position())) bolt->SetDamage(checkDamage(damage), this);
}
