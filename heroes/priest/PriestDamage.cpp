#include "heroes/priest/PriestDamage.h"

#include "enemies/EnemiesController.h"
#include "heroes/priest/PriestRules.h"
#include "heroes/rules/Sound.h"
#include "platform/core/Scene.h"

namespace {

// The blast: its effect at the priest and a hit on every enemy of the circle; returns the count.
int Blast(HeroesController& priest, float value) {
  hero_rules::Play(&AudioController::SoundHolyAttack);
  if (!priest.effAttack.empty()) gk::Instantiate(priest.effAttack, priest.trans->position());
  int n = 0;
  for (EnemiesController* e : priest_rules::EnemiesOf(priest.hit)) {
    e->get_hit(priest.checkDamage(value), false, &priest);
    ++n;
  }
  return n;
}

}  // namespace

void PriestDamage1::Attack() { SetAnim("attack", false); }

void PriestDamage1::DealDamage() { Blast(*this, damage); }

void PriestDamage2::CheckStat() { timeAtk -= timeAtk * statSkill[0] / 100; }

void PriestDamage2::Attack() { SetAnim("attack", false); }

void PriestDamage2::DealDamage() {
  float value = damage + statSkill[1];
  countEnemies = Blast(*this, value);
  if (levelSkill[2] <= 0) return;
  for (HeroesController* h : priest_rules::HeroesInReach(*this))
    if (priest_rules::IsHurt(*h)) {
      targetBuff = h;
      break;
    }
  // With nobody hurt the drain goes to the hero of an earlier blast, wherever it is now.
  if (HeroesController* h = targetBuff.Get()) {
    priest_rules::Heal(*h, value * static_cast<float>(countEnemies) * statSkill[2] / 100);
    NoteAct(Act::Heal);
  }
}
