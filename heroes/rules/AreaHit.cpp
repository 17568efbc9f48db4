#include "heroes/rules/AreaHit.h"

#include "enemies/EnemiesController.h"
#include "heroes/arena/HeroesArena.h"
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

std::vector<gk::Ref<HeroesArena>> ArenaOpponents(int teamID) {
  return teamID == 0 ? GameManager::ArenaEnemies : GameManager::ArenaHeroes;
}

int ForEachArenaOpponentWithin(int teamID, gk::Vector2 center, float radius, const std::function<void(HeroesArena*)>& f) {
  int n = 0;
  for (const auto& ref : ArenaOpponents(teamID)) {
    HeroesArena* fighter = ref.Get();
    if (fighter == nullptr) continue;
    if (gk::Vector2::Distance(fighter->transform().position().xy(), center) >= radius) continue;
    f(fighter);
    ++n;
  }
  return n;
}

}  // namespace hero_rules
