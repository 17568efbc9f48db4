/*
 * Finds enemies by distance from the game's list or by collider, then hands them to a callback, a
 * hit or the caller.
 */
#include "heroes/rules/AreaHit.h"

#include "enemies/EnemiesController.h"
#include "state/GameManager.h"

namespace hero_rules {

std::vector<gk::Ref<gk::GameObject>> EnemySnapshot() { return GameManager::AllEnemies; }

int ForEachEnemyWithin(gk::Vector2 center, float radius, const std::function<void(EnemiesController*)>& f) {
  int n = 0;
  for (const auto& ref : EnemySnapshot()) {
    // Resolved only at its turn: an enemy destroyed by an earlier f gives null here and is passed
    // over.
    gk::GameObject* go = ref.Get();
    if (go == nullptr) continue;
    auto* enemy = go->GetComponent<EnemiesController>();
    if (enemy == nullptr) continue;
    if (gk::Vector2::Distance(go->transform().position().xy(), center) >= radius) continue;
    f(enemy);
    // Counts calls of f, whatever f did, so HitEnemiesWithin returns the enemies reached, not
    // those hurt or killed.
    ++n;
  }
  return n;
}

int HitEnemiesWithin(gk::Vector2 center, float radius, float damage, HeroesController* hero) {
  return ForEachEnemyWithin(center, radius, [&](EnemiesController* e) { e->get_hit(damage, false, hero); });
}

gk::GameObject* FirstVisibleEnemy(const std::vector<gk::Ref<gk::Collider2D>>& hits) {
  for (const auto& h : hits) {
    gk::Collider2D* c = h.Get();
    auto* enemy = c != nullptr ? c->gameObject()->GetComponent<EnemiesController>() : nullptr;
    if (enemy != nullptr && !enemy->isHide) return c->gameObject();
  }
  return nullptr;
}

}  // namespace hero_rules
