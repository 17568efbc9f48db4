#pragma once
// What differs between a stage hero and an arena fighter for the rules both forms run, as one
// overload per form: the object a target names, the attack value, the shot component and what a
// shot is credited to (the stage hero itself, the arena fighter's team), and an ordinary hit on the
// target. A rule written once over F calls these and works for both.
//
//   if (auto* b = hero_rules::ShotFor(*this, effAttack, from, dir)) b->SetDamage(x, hero_rules::Credit(*this));
//   hero_rules::HitOwnTarget(*this, checkDamage(hero_rules::AttackValue(*this) * 0.5f));
#include <string>

#include "heroes/arena/BulletHeroesArena.h"
#include "heroes/arena/HeroesArena.h"
#include "heroes/base/HeroesController.h"
#include "heroes/projectiles/BulletHeroes.h"
#include "heroes/rules/Shoot.h"

namespace hero_rules {

inline gk::GameObject* TargetObject(const HeroesController& h) { return h.target.Get(); }
inline gk::GameObject* TargetObject(const HeroesArena& h) {
  HeroesArena* t = h.target.Get();
  return t != nullptr ? t->gameObject() : nullptr;
}

// damage + damageConnect.
inline float AttackValue(const HeroesController& h) { return h.AttackValue(); }
inline float AttackValue(const HeroesArena& h) { return h.damage + h.damageConnect; }

// The shot of the form, spawned aimed and pushed (Shoot's rules).
inline BulletHeroes* ShotFor(HeroesController&, const std::string& path, gk::Vector3 from, gk::Vector2 dir,
                             bool turn = true, float force = kPushForce) {
  return ShootAs<BulletHeroes>(path, from, dir, turn, force);
}
inline BulletHeroesArena* ShotFor(HeroesArena&, const std::string& path, gk::Vector3 from, gk::Vector2 dir,
                                  bool turn = true, float force = kPushForce) {
  return ShootAs<BulletHeroesArena>(path, from, dir, turn, force);
}

// The last argument of the shot setters: the hero a stage shot reports to, the arena fighter's team.
inline HeroesController* Credit(HeroesController& h) { return &h; }
inline int Credit(const HeroesArena& h) { return h.teamID; }

// The target takes an ordinary hit of `damage` (already through checkDamage); false without one.
inline bool HitOwnTarget(HeroesController& h, float damage) { return HitTarget(h.target.Get(), damage, &h); }
inline bool HitOwnTarget(HeroesArena& h, float damage) {
  HeroesArena* t = h.target.Get();
  if (t == nullptr) return false;
  t->get_hit(damage, false);
  return true;
}

}  // namespace hero_rules
