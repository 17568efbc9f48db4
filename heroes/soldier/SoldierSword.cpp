/*
 * Stage-one swings run a cycle of three: the double blow sets the counter to 1, two plain hits
 * raise it to 3.
 */
#include "heroes/soldier/SoldierSword.h"

#include "heroes/arena/ArenaTeams.h"
#include "heroes/rules/Soldiers.h"

void SoldierSword1::DealDamage() {
  ++countAtk;
  soldier_rules::Swing(*this, &AudioController::SoundSword, AttackValue());
}

void SoldierSword1::DealDamage1() {
  countAtk = 1;
  soldier_rules::Swing(*this, &AudioController::SoundSword, 2 * AttackValue());
}

void SoldierSwordArena::DealDamage1() {
  SkilledSword::DealDamage1();
  arena_teams::ShowSkill(*this);
}
