#pragma once
// Steps only the stage priests take: who is in reach on the battle grid, and the enemies a priest
// marks while they stay in its circle. What both forms of a priest share is in heroes/rules/Priests.h.
#include <functional>
#include <vector>

#include "heroes/rules/Priests.h"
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

// Keeps `listed` to the enemies of `circle`: a listed enemy gone is dropped, one no longer in the
// circle gets `release` and is dropped; enemies of the circle not yet listed are appended.
void FollowCircle(std::vector<gk::Ref<EnemiesController>>& listed, const std::vector<EnemiesController*>& circle,
                  const std::function<void(EnemiesController&)>& release);
// `release` on every listed enemy that still exists.
void ReleaseAll(const std::vector<gk::Ref<EnemiesController>>& listed, const std::function<void(EnemiesController&)>& release);

}  // namespace priest_rules
