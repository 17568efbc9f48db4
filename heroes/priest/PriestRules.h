#pragma once
// Steps the priests share: who is in reach, who is hurt, whom a pulse picks, and the enemies a
// priest marks while they stay in its circle.
#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Collider2D.h"

class EnemiesController;
class HeroesController;

namespace priest_rules {

// The heroes of a circle query of the priest's radius on "Heroes", in query order.
std::vector<HeroesController*> HeroesInReach(const HeroesController& priest);
// The heroes behind a query's colliders, in query order, each once.
std::vector<HeroesController*> HeroesOf(const std::vector<gk::Ref<gk::Collider2D>>& hits);
// The enemies behind a query's colliders, in query order, each once.
std::vector<EnemiesController*> EnemiesOf(const std::vector<gk::Ref<gk::Collider2D>>& hits);

bool IsHurt(const HeroesController& h);
// Heals by the whole part of `amount`, with the heal effect.
void Heal(HeroesController& h, float amount);

// The pulse target: the lowest health fraction strictly below 1 among the heroes `skip` lets
// through (the first on ties), else the first hero of the list; nullptr for an empty list.
HeroesController* PickWeakest(const std::vector<HeroesController*>& heroes, const std::function<bool(const HeroesController&)>& skip);

// Keeps `listed` to the enemies of `circle`: a listed enemy gone is dropped, one no longer in the
// circle gets `release` and is dropped; enemies of the circle not yet listed are appended.
void FollowCircle(std::vector<gk::Ref<EnemiesController>>& listed, const std::vector<EnemiesController*>& circle,
                  const std::function<void(EnemiesController&)>& release);
// `release` on every listed enemy that still exists.
void ReleaseAll(const std::vector<gk::Ref<EnemiesController>>& listed, const std::function<void(EnemiesController&)>& release);

}  // namespace priest_rules
