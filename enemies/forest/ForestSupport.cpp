/*
 * Small steps shared by the forest and fog enemies: raising the skill event, pinning an enemy in
 * place, listing live enemies and creating skill objects. They keep no state of their own;
 * StandForGood works on the enemy's taunt flags and pending calls.
 */
#include "enemies/forest/ForestSupport.h"
#include "state/events/EventKeys.h"

#include "enemies/EnemiesController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"

namespace forest_kinds {

void ShowSkill(EnemiesController& e) { EventManager::TriggerEvent(EventKeys::kShowSkill, e.gameObject()); }

void StandForGood(EnemiesController& e) {
  // A running taunt is ended by hand, so its scheduled end is cancelled first or it would run
  // again later. The flags are set last so that EndTaunt cannot undo them.
  if (e.IsTauntRunning()) {
    e.CancelInvoke("EndTaunt");
    e.EndTaunt();
  }
  e.CancelInvoke("AfterEndTaunt");
  e.isTaunt = true;
  e.stopMove = true;
}

// The pointers do not keep the enemies alive, so use the list at once and do not store it.
std::vector<EnemiesController*> LiveEnemies() {
  std::vector<EnemiesController*> out;
  for (const auto& r : GameManager::AllEnemies) {
    gk::GameObject* go = r.Get();
    if (go == nullptr || go->IsDestroying()) continue;
    auto* e = go->GetComponent<EnemiesController>();
    if (e != nullptr && !e->isRemoved) out.push_back(e);
  }
  return out;
}

gk::GameObject* CreateAt(const std::string& path, gk::Vector3 at, const EnemiesController& by) {
  if (path.empty()) {
    gk::LogError(by.gameObject()->name + " has no skill template; nothing created");
    return nullptr;
  }
  gk::GameObject* go = gk::Instantiate(path, at);
  if (go == nullptr) gk::LogError(by.gameObject()->name + " could not create " + path);
  return go;
}

}  // namespace forest_kinds
