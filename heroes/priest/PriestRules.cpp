/*
 * Turns circle queries into lists of heroes or enemies and keeps a priest's list of marked enemies
 * in step with its circle. FollowCircle updates that list while the priest acts, and ReleaseAll
 * undoes the marks when it goes.
 */
#include "heroes/priest/PriestRules.h"

#include <algorithm>
#include <cmath>

#include "enemies/EnemiesController.h"
#include "heroes/base/HeroesController.h"
#include "heroes/rules/Circle.h"

namespace priest_rules {

std::vector<HeroesController*> HeroesInReach(const HeroesController& priest) {
  return HeroesOf(hero_rules::CircleHits(priest.trans->position().xy(), priest.radius, "Heroes"));
}

std::vector<HeroesController*> HeroesOf(const std::vector<gk::Ref<gk::Collider2D>>& hits) { return ComponentsOf<HeroesController>(hits); }

std::vector<EnemiesController*> EnemiesOf(const std::vector<gk::Ref<gk::Collider2D>>& hits) { return ComponentsOf<EnemiesController>(hits); }

void FollowCircle(std::vector<gk::Ref<EnemiesController>>& listed, const std::vector<EnemiesController*>& circle,
                  const std::function<void(EnemiesController&)>& release) {
  for (EnemiesController* e : circle)
    if (std::ranges::find_if(listed, [e](const gk::Ref<EnemiesController>& r) { return r.Get() == e; }) == listed.end())
      listed.emplace_back(e);
  // Newcomers were appended above and belong to the circle, so this pass keeps them. Listed {A, B}
  // with circle {B, C} grows to {A, B, C}, then A is released and {B, C} stays.
  std::erase_if(listed, [&](const gk::Ref<EnemiesController>& r) {
    EnemiesController* e = r.Get();
    if (e == nullptr) return true;
    if (std::ranges::find(circle, e) != circle.end()) return false;
    release(*e);
    return true;
  });
}

// The list itself is left as it was, so a second call releases the same enemies again.
void ReleaseAll(const std::vector<gk::Ref<EnemiesController>>& listed, const std::function<void(EnemiesController&)>& release) {
  for (const auto& r : listed)
    if (EnemiesController* e = r.Get()) release(*e);
}

}  // namespace priest_rules
