#pragma once
// Area hits and filtered queries. Every walk over GameManager::AllEnemies goes over a copy taken
// when it starts, so a hit that kills (and removes) an enemy never skips or repeats another.
//
//   hero_rules::ForEachEnemyWithin(pos, 1.2f, [&](EnemiesController* e) { e->get_hit(...); });
//   auto heroes = hero_rules::QueryComponents<HeroesController>(pos, r, LayerMask::GetMask("Heroes"));
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Physics2D.h"

class EnemiesController;
class HeroesController;

namespace hero_rules {

std::vector<gk::Ref<gk::GameObject>> EnemySnapshot();

// Calls f(enemy) for every live entry of the snapshot with an enemy component whose 2D distance
// to `center` is strictly below `radius`, in list order; hidden enemies count. Returns the count.
int ForEachEnemyWithin(gk::Vector2 center, float radius, const std::function<void(EnemiesController*)>& f);

// The object of the first collider among `hits` that is an enemy not hidden, or nullptr.
gk::GameObject* FirstVisibleEnemy(const std::vector<gk::Ref<gk::Collider2D>>& hits);

// get_hit(damage, false, hero) on each of them.
int HitEnemiesWithin(gk::Vector2 center, float radius, float damage, HeroesController* hero);

// The component T of every collider's object in a circle query, in query order, skipping hits
// without one (each object once).
template <class T>
std::vector<T*> QueryComponents(gk::Vector2 center, float radius, int mask) {
  std::vector<T*> out;
  for (gk::Collider2D* c : gk::Physics2D::OverlapCircleAll(center, radius, mask)) {
    T* t = c->gameObject()->GetComponent<T>();
    if (t == nullptr) continue;
    bool seen = false;
    for (T* o : out) seen = seen || o == t;
    if (!seen) out.push_back(t);
  }
  return out;
}

}  // namespace hero_rules
