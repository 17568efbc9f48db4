#pragma once
// Steps the soldier kinds share: a swing with its sound, the horse charge, the thrown hammer.
#include "state/sound/AudioController.h"

class HeroesController;
class BulletHeroes;

namespace soldier_rules {

using Sound = void (AudioController::*)();

// Plays `sound`, then hits the target (when there is one) with checkDamage(value).
void Swing(HeroesController& hero, Sound sound, float value);
// The rider vanishes and its charge runs to the target's height, then ahead (`extraLife` and
// `extraSpeed` add to the charge's own). Nothing without a target.
void Charge(HeroesController& hero, float value, float extraLife, float extraSpeed);
// The plain hammer: effAttack from the hero's position lifted by `lift`, turned and pushed at the
// target, dealing checkDamage(attack value). False without a target or a projectile.
bool ThrowHammer(HeroesController& hero, float lift);
// The rider shows again once its attack ends.
void ShowRider(HeroesController& hero);

}  // namespace soldier_rules
