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

int HitEnemiesWithin(gk::Vector2 center, float radius, float damage, HeroesController* hero) {
  return ForEachEnemyWithin(center, radius, [&](EnemiesController* e) { e->get_hit(damage, false, hero); });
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

namespace hero_rules {

int HitArenaOpponentsWithin(int teamID, gk::Vector2 center, float radius, float damage) {
  return ForEachArenaOpponentWithin(teamID, center, radius, [&](HeroesArena* f) { f->get_hit(damage, false); });
}

}  // namespace hero_rules
