#include "heroes/soldier/SoldierShield.h"

#include "heroes/rules/Soldiers.h"

void SoldierShield1::DealDamage() { soldier_rules::Swing(*this, &AudioController::SoundSword, AttackValue()); }

void SoldierShield1::Attack() { SetAnim("attack", false); }

void SoldierShield2::CheckStat() { soldier_rules::ShieldStats(*this); }

void SoldierShield2::NoTarget() { soldier_rules::ShieldRecover(*this); }

void SoldierShield2::DealDamage() { soldier_rules::Swing(*this, &AudioController::SoundSword, AttackValue()); }

void SoldierShield2::Attack() { SetAnim("attack", false); }

void SoldierShieldArena::CheckStat() { soldier_rules::ShieldStats(*this); }

void SoldierShieldArena::NoTarget() { soldier_rules::ShieldRecover(*this); }

void SoldierShieldArena::DealDamage() { soldier_rules::Swing(*this, &AudioController::SoundSword, damage + damageConnect); }

void SoldierShieldArena::Attack() { SetAnim("attack", false); }
