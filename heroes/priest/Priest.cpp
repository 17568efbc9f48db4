/*
 * Heals the hero target by a whole number taken from the damage roll.
 */
#include "heroes/priest/Priest.h"

#include <cmath>

#include "heroes/rules/Sound.h"

void Priest::Attack() { SetAnim("attack", false); }

void Priest::DealDamage() {
  HeroesController* ally = TargetHero();
  if (ally == nullptr) return;
  hero_rules::Play(&AudioController::SoundHeal);
  // The fraction is dropped: a roll of 7.9 heals 7, and 0.9 records no heal act.
  int amount = static_cast<int>(std::trunc(checkDamage(damage)));
  ally->Buff(amount);
  if (amount > 0) NoteAct(Act::Heal);
}
