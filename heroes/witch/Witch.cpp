#include "heroes/witch/Witch.h"

#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"

void Witch::Attack() { SetAnim("attack", false); }

void Witch::DealDamage() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundIceBall);
  gk::Vector3 from = trans->position();
  if (BulletHeroes* bolt = hero_rules::Shoot(effAttack, from, (t->transform().position() - from).xy()))
    bolt->SetDamage(checkDamage(damage), this);
}
