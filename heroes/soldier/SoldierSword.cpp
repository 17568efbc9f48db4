#include "heroes/soldier/SoldierSword.h"

#include "heroes/arena/ArenaTeams.h"
#include "heroes/rules/Soldiers.h"

void SoldierSword1::Attack() { SetAnim(soldier_rules::SwordAnim(countAtk), false); }

void SoldierSword1::DealDamage() {
  ++countAtk;
  soldier_rules::Swing(*this, &AudioController::SoundSword, AttackValue());
}

void SoldierSword1::DealDamage1() {
  countAtk = 1;
  soldier_rules::Swing(*this, &AudioController::SoundSword, 2 * AttackValue());
}

void SoldierSword2::Attack() { SetAnim(soldier_rules::SwordAnim(countAtk), false); }

void SoldierSword2::DealDamage() { soldier_rules::SwordSwing(*this); }

void SoldierSword2::DealDamage1() { soldier_rules::SwordCombo(*this); }

void SoldierSwordArena::Attack() { SetAnim(soldier_rules::SwordAnim(countAtk), false); }

void SoldierSwordArena::DealDamage() { soldier_rules::SwordSwing(*this); }

void SoldierSwordArena::DealDamage1() {
  soldier_rules::SwordCombo(*this);
  arena_teams::ShowSkill(*this);
}
