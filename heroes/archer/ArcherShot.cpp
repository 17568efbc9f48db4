#include "heroes/archer/ArcherShot.h"

#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"

const std::string& ArcherShot::Arrow(const HeroesController& hero) const {
  return hero.isOnFireAltar && !fireArrow.empty() ? fireArrow : hero.effAttack;
}

namespace archer_rules {

const char* RangeAnim(const HeroesController& hero) {
  gk::GameObject* t = hero.target.Get();
  float d = t != nullptr ? gk::Vector2::Distance(t->transform().position().xy(), hero.trans->position().xy()) : kMeleeRange;
  return d >= kMeleeRange || hero.isOnTree || hero.isOnFireAltar ? "attack" : "attack1";
}

BulletHeroes* ShootAtTarget(HeroesController& hero, const std::string& path) {
  gk::GameObject* t = hero.target.Get();
  if (t == nullptr) return nullptr;
  gk::Vector3 from = hero.trans->position();
  return hero_rules::Shoot(path, from, (t->transform().position() - from).xy());
}

void Arrow(HeroesController& hero, const std::string& path) {
  if (!hero.target) return;
  hero_rules::Play(&AudioController::SoundBow);
  if (BulletHeroes* arrow = ShootAtTarget(hero, path)) arrow->SetDamage(hero.checkDamage(hero.AttackValue()), &hero);
}

void Strike(HeroesController& hero, void (AudioController::*sound)()) {
  if (sound != nullptr) hero_rules::Play(sound);
  if (hero.target) hero_rules::HitTarget(hero.target.Get(), hero.checkDamage(hero.AttackValue() * 0.5f), &hero);
}

void Fan(HeroesController& hero, const std::string& path, int n, float value) {
  gk::GameObject* t = hero.target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundBowMachine);
  gk::Vector3 from = hero.trans->position();
  for (gk::Vector2 v : hero_rules::FanDirections((t->transform().position() - from).xy(), n)) {
    float x = hero.checkDamage(value);
    if (BulletHeroes* arrow = hero_rules::Shoot(path, from, v)) arrow->SetDamage(x, &hero);
  }
}

}  // namespace archer_rules
