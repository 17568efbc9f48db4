#include "heroes/rules/AreaHit.h"

#include "enemies/EnemiesController.h"
#include "state/GameManager.h"

namespace hero_rules {

std::vector<gk::Ref<gk::GameObject>> EnemySnapshot() { return GameManager::AllEnemies; }

int ForEachEnemyWithin(gk::Vector2 center, float radius, const std::function<void(EnemiesController*)>& f) {
  int n = 0;
  for (const auto& ref : EnemySnapshot()) {
    gk::GameObject* go = ref.Get();
    if (go == nullptr) continue;
    auto* enemy = go->GetComponent<EnemiesController>();
    if (enemy == nullptr) continue;
    if (gk::Vector2::Distance(go->transform().position().xy(), center) >= radius) continue;
    f(enemy);
    ++n;
  }
  return n;
}

int HitEnemiesWithin(gk::Vector2 center, float radius, float damage, HeroesController* hero) {
  return ForEachEnemyWithin(center, radius, [&](EnemiesController* e) { e->get_hit(damage, false, hero); });
}

}  // namespace hero_rules
