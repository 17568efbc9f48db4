/*
 * Turns a horse soldier's hit into a charge through the shared Charge rule, each kind passing its
 * own value and extras.
 */
#include "heroes/soldier/SoldierHorse.h"

#include "heroes/rules/Soldiers.h"
#include "platform/core/Scene.h"
#include "state/GameManager.h"

void SoldierHorse1::CheckArrow() {
  if (!arrow) return;
  // isCharge keeps the arrow hidden from DealDamage until EndAnimation, even with enough coins.
  arrow->SetActive(GameManager::totalCoinStage >= coinMinUp && !isCharge);
}

void SoldierHorse1::EndAnimation() {
  // The base call makes the rider visible again.
  HorseSoldier::EndAnimation();
  isCharge = false;
}

void SoldierHorse1::DealDamage() {
  if (!target) return;
  isCharge = true;
  soldier_rules::Charge(*this, AttackValue(), 0, 0);
}

void SoldierHorse2::DealDamage() { soldier_rules::Charge(*this, AttackValue() + statSkill[0], statSkill[1], statSkill[2]); }

void SoldierHorseArena::DealDamage() {
  soldier_rules::Charge(*this, damage + damageConnect + statSkill[0], statSkill[1], statSkill[2]);
}
