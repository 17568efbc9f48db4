/*
 * Gives the dragon its battle side: stats and owners come in through SetData, hidden enemies are
 * refused or let go as targets, and area skills reach enemies through two walks. One walk covers a
 * snapshot of the enemy list, the other the colliders in a circle; both recheck each entry just
 * before the callback, because that callback may remove enemies.
 */
#include "heroes/dragon/DragonController.h"

#include "battle/scene/UIGamePlayController.h"
#include "enemies/EnemiesController.h"
#include "heroes/named/HeroNamed.h"
#include "heroes/rules/AreaHit.h"
#include "platform/physics/LayerMask.h"

void DragonController::SetData(float _healthMax, float _damage, float _radius, int _stars, UIGamePlayController* _UIGamePlay,
                               HeroPike* _heroPike) {
  StoreStats(_healthMax, _damage, _radius, _stars);
  UIGamePlay = _UIGamePlay;
  heroPike = _heroPike;
  crrTimeAtk = timeAtk;
  // Runs last, so the hook finds stats, owners and timer in place.
  AfterSetData();
}

// [SECTION] Targets

bool DragonController::Targetable(gk::GameObject* object) const {
  auto* enemy = object != nullptr ? object->GetComponent<EnemiesController>() : nullptr;
  return enemy != nullptr && !enemy->isHide;
}

void DragonController::checkTarget() {
  // An empty target skips the test; one whose object has no enemy component is dropped like a
  // hidden one.
  if (target && !Targetable(target.Get())) target.Reset();
}

EnemiesController* DragonController::TargetEnemy() const {
  gk::GameObject* go = target.Get();
  return go != nullptr ? go->GetComponent<EnemiesController>() : nullptr;
}

// [SECTION] Area skills

void DragonController::ForEachEnemy(const std::function<void(EnemiesController*)>& f) {
  for (const auto& ref : hero_rules::EnemySnapshot()) {
    gk::GameObject* go = ref.Get();
    auto* enemy = go != nullptr ? go->GetComponent<EnemiesController>() : nullptr;
    if (enemy != nullptr) f(enemy);
  }
}

void DragonController::ForEachEnemyCollider(gk::Vector2 center, float radius,
                                            const std::function<void(EnemiesController*)>& f) {
  std::vector<gk::Ref<EnemiesController>> reached;
  for (EnemiesController* e : hero_rules::QueryComponents<EnemiesController>(center, radius, gk::LayerMask::GetMask("Enemy")))
    reached.emplace_back(e);
  // A hit may end an enemy met earlier in the query: what is gone by its turn is skipped.
  for (const auto& e : reached)
    if (EnemiesController* enemy = e.Get()) f(enemy);
}

// [SECTION] The pike hero

void DragonController::SetUpClone(DragonController& c, float share) const {
  // Only health and damage are scaled: with share 0.5, 600 health and 50 damage become 300 and 25,
  // while radius and stars pass unchanged.
  c.SetData(healthMax * share, damage * share, radius, stars, UIGamePlay.Get(), heroPike.Get());
}
