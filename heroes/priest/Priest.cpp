#include "heroes/priest/Priest.h"

#include <cmath>

#include "heroes/rules/Sound.h"

void Priest::Attack() { SetAnim("attack", false); }

void Priest::DealDamage() {
  HeroesController* ally = TargetHero();
  if (ally == nullptr) return;
  hero_rules::Play(&AudioController::SoundHeal);
  ally->Buff(static_cast<int>(std::trunc(checkDamage(damage))));
}
