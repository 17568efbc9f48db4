/*
 * Plays the "attack" clip on Attack and lands the sword blow through the shared Swing rule on
 * DealDamage.
 */
#include "heroes/soldier/Soldier.h"

#include "heroes/rules/Soldiers.h"

void Soldier::Attack() { SetAnim("attack", false); }

void Soldier::DealDamage() { soldier_rules::Swing(*this, &AudioController::SoundSword, AttackValue()); }
