/*
 * Carries out the swing, horse charge and hammer throw for a HeroesController. Each attack passes
 * its value through the hero's checkDamage and names the hero as the owner of the hit. Charge and
 * ShowRider belong together: the first makes the rider transparent, the second brings it back.
 */
#include "heroes/soldier/SoldierRules.h"

#include "heroes/base/HeroesController.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Shoot.h"
#include "heroes/rules/Sound.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace soldier_rules {

void Swing(HeroesController& hero, Sound sound, float value) {
  hero_rules::Play(sound);
  if (hero.target) hero_rules::HitTarget(hero.target.Get(), hero.checkDamage(value), &hero);
}

void Charge(HeroesController& hero, float value, float extraLife, float extraSpeed) {
  gk::GameObject* t = hero.target.Get();
  if (t == nullptr) return;
  hero_rules::Play(&AudioController::SoundHorse);
  // Only the alpha changes, so the skeleton stays in place. This comes before the spawn, so
  // ShowRider is needed even when no charge appears.
  if (hero.skeletonHero != nullptr) hero.skeletonHero->skeleton().a = 0;
  gk::GameObject* go = hero_rules::SpawnAimed(hero.effAttack, hero.trans->position(), {}, false);
  if (go == nullptr) return;
  // A negative x scale mirrors the picture; the direction of travel is passed separately as
  // isRight.
  if (!hero.isRight) go->transform().localScale = {-1, 1, 1};
  auto* charge = go->GetComponent<BulletHeroes>();
  if (charge == nullptr) {
    gk::LogError("Horse charge \"" + hero.effAttack + "\" has no projectile");
    return;
  }
  charge->MoveBulletHorse(hero.checkDamage(value), t->transform().position().y, hero.isRight, extraLife, extraSpeed, &hero);
}

bool ThrowHammer(HeroesController& hero, float lift) {
  gk::GameObject* t = hero.target.Get();
  if (t == nullptr) return false;
  gk::Vector3 from = hero.trans->position() + gk::Vector3{0, lift, 0};
  // The aim is measured from the unlifted position, so lift raises the start without tilting the
  // throw: hero at (0, 0), target at (4, 0) and lift 0.3 give a start of (0, 0.3) and a direction
  // of (4, 0).
  BulletHeroes* hammer = hero_rules::Shoot(hero.effAttack, from, (t->transform().position() - hero.trans->position()).xy());
  if (hammer == nullptr) return false;
  hammer->SetDamage(hero.checkDamage(hero.AttackValue()), &hero);
  return true;
}

void ShowRider(HeroesController& hero) {
  if (hero.skeletonHero != nullptr) hero.skeletonHero->skeleton().a = 1;
}

}  // namespace soldier_rules
