#pragma once
// Steps the assassins share: the coin theft that never robs one enemy twice in a row, and the
// slash that slides to the target from 0.5 before it on the hero's side.
#include "platform/core/Object.h"

class HeroesController;

namespace assassin_rules {

inline constexpr int kTheftChance = 17;  // a roll in [0, 100) at most this: 18 %

// Rolls the theft of `coins` from `target` unless it is `targetMoney`; a theft raises "CoinFly"
// and makes `target` the last robbed. True when coins were stolen.
bool TrySteal(gk::GameObject* target, gk::Ref<gk::GameObject>& targetMoney, int coins);

// The slash effect `hero.effAttack` towards `target`; nothing (logged) when the template or its
// projectile is missing.
void Slash(HeroesController& hero, gk::GameObject* target);

// The hero's effect template created at `target`'s position (nullptr when the path is empty or missing).
gk::GameObject* EffectAt(const std::string& path, gk::GameObject* target);

}  // namespace assassin_rules
