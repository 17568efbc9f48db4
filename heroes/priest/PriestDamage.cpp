/*
 * Runs the damage priests' attacks through the shared blast rule; the skilled forms pass its hit
 * count and the blast value on to the drain.
 */
#include "heroes/priest/PriestDamage.h"

#include "enemies/EnemiesController.h"
#include "heroes/priest/PriestRules.h"
#include "heroes/rules/Sound.h"
#include "platform/core/Scene.h"

namespace {

}  // namespace

void PriestDamage1::DealDamage() { priest_rules::Blast(*this, damage); }

// An interval of 2 with 25 % becomes 1.5; a repeated call would shorten the result again.
void PriestDamage2::CheckStat() { timeAtk -= timeAtk * statSkill[0] / 100; }

void PriestDamage2::DealDamage() {
  float value = damage + statSkill[1];
  countEnemies = priest_rules::Blast(*this, value);
  if (priest_rules::Drain(*this, countEnemies, value)) NoteAct(Act::Heal);
}

void PriestDamageArena::CheckStat() { timeAtk -= timeAtk * statSkill[0] / 100; }

void PriestDamageArena::DealDamage() {
  float value = damage + statSkill[1];
  countEnemies = priest_rules::Blast(*this, value);
  priest_rules::Drain(*this, countEnemies, value);
}
