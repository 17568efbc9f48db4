#include "heroes/archer/Archer.h"

#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"

const std::string& Archer::ArrowTemplate() const { return isOnFireAltar && !fireArrow.empty() ? fireArrow : effAttack; }

void Archer::Attack() {
  gk::GameObject* t = target.Get();
  float d = t != nullptr ? gk::Vector2::Distance(t->transform().position().xy(), trans->position().xy()) : kMeleeRange;
  SetAnim(d >= kMeleeRange || isOnTree || isOnFireAltar ? "attack" : "attack1", false);
}

void Archer::DealDamage() {
  gk::GameObject* t = target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundBow);
  gk::Vector3 from = trans->position();
  if (BulletHeroes* arrow = hero_rules::Shoot(ArrowTemplate(), from, (t->transform().position() - from).xy()))
    arrow->SetDamage(checkDamage(AttackValue()), this);
}

void Archer::DealDamage1() {
  if (target) hero_rules::HitTarget(target, checkDamage(AttackValue() * 0.5f), this);
}
