#pragma once
// What every arrow-shooting archer shares: its fire-altar arrow (set from the template) and the
// shots of the family. "Attack value" is damage + damageConnect.
//
//   SetAnim(archer_rules::RangeAnim(*this), false);          "attack" from 1.4 on, else "attack1"
//   archer_rules::ShootAtTarget(*this, Arrow(*this))->SetDamage(...)
//   archer_rules::Fan(*this, Arrow(*this), 5, AttackValue() * 2 / 3);
#include <string>

#include "heroes/base/HeroesController.h"
#include "state/sound/AudioController.h"

class BulletHeroes;

class ArcherShot {
 public:
  virtual ~ArcherShot() = default;
  std::string fireArrow;  // the arrow shot while on the fire altar (template)
  // fireArrow on the fire altar, else effAttack.
  const std::string& Arrow(const HeroesController& hero) const;
};

namespace archer_rules {

inline constexpr float kMeleeRange = 1.4f;

// "attack" when the target is 1.4 or more away or the hero stands on a tree or the fire altar.
const char* RangeAnim(const HeroesController& hero);
// `path` created at the hero, turned and pushed at the target; none without a target (or template).
BulletHeroes* ShootAtTarget(HeroesController& hero, const std::string& path);
// The plain arrow: the bow sound and an arrow at the target with checkDamage(attack value).
void Arrow(HeroesController& hero, const std::string& path);
// `sound` (even without a target), then checkDamage(attack value x 0.5) on the target.
void Strike(HeroesController& hero, void (AudioController::*sound)());
// A fan of n arrows around the target, each with its own checkDamage(value); one sound per fan.
void Fan(HeroesController& hero, const std::string& path, int n, float value);

}  // namespace archer_rules
