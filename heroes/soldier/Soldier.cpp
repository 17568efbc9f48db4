#include "heroes/soldier/Soldier.h"

#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"

void Soldier::Attack() { SetAnim("attack", false); }

void Soldier::DealDamage() {
  hero_rules::Play(&AudioController::SoundSword);
  if (target) hero_rules::HitTarget(target, checkDamage(AttackValue()), this);
}
