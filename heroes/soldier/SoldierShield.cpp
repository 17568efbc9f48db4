#include "heroes/soldier/SoldierShield.h"

#include "heroes/soldier/SoldierRules.h"
#include "platform/core/Time.h"

void SoldierShield1::DealDamage() { soldier_rules::Swing(*this, &AudioController::SoundSword, AttackValue()); }

void SoldierShield1::Attack() { SetAnim("attack", false); }

void SoldierShield2::CheckStat() {
  reduceDmg += statSkill[0];
  healthMax += healthMax * statSkill[1] / 100.0f;
}

void SoldierShield2::NoTarget() {
  if (levelSkill[2] <= 0) return;
  timeRecover += gk::Time::deltaTime;
  if (timeRecover < kRecoverAfter) return;
  Buff(static_cast<int>(statSkill[2]));
  timeRecover = 0;
}

void SoldierShield2::DealDamage() { soldier_rules::Swing(*this, &AudioController::SoundSword, AttackValue()); }

void SoldierShield2::Attack() { SetAnim("attack", false); }
