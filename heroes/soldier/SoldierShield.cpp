/*
 * Hooks the shield rules into two soldiers: CheckStat applies the skill bonuses, NoTarget gathers
 * time towards a heal.
 */
#include "heroes/soldier/SoldierShield.h"

#include "heroes/rules/Soldiers.h"

// With skill 1 at 10, a healthMax of 200 becomes 220.
void SoldierShield2::CheckStat() { soldier_rules::ShieldStats(*this); }

void SoldierShield2::NoTarget() { soldier_rules::ShieldRecover(*this); }

void SoldierShieldArena::CheckStat() { soldier_rules::ShieldStats(*this); }

void SoldierShieldArena::NoTarget() { soldier_rules::ShieldRecover(*this); }

void SoldierShieldArena::DealDamage() { soldier_rules::Swing(*this, &AudioController::SoundSword, damage + damageConnect); }

