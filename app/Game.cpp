#include "app/Game.h"

#include "arena/ArenaTemplates.h"
#include "battle/BattleContent.h"
#include "economy/AllMissionManager.h"
#include "economy/ads/AdsVideoController.h"
#include "economy/EconomyTemplates.h"
#include "economy/store/StoreController.h"
#include "economy/summon/SummonTemplates.h"
#include "menu/MenuScenes.h"
#include "menu/bag/BagTemplates.h"
#include "menu/dragons/DragonTemplates.h"
#include "menu/heroes/HeroTemplates.h"
#include "menu/smith/SmithTemplates.h"
#include "menu/talents/TalentTemplates.h"
#include "menu/tutorial/TutorialTemplates.h"
#include "menu/worldmap/WorldMapScenes.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "state/GameStateReset.h"
#include "state/scenes/StateScenes.h"
#include "state/StateTemplates.h"

namespace gridkeep {

void RegisterGame() {
  auto& hooks = StateScenes::TitleServiceHooks();
  hooks.clear();
  hooks.push_back([] {
    gk::GameObject::Create("AllMissionManager")->AddComponent<AllMissionManager>();
    AdsVideoController::MakeAtStartup();
    StoreController::MakeAtStartup();
  });
  AdsVideoController::InstallForBattle();
  StateScenes::Register();
  StateTemplates::Register();
  MenuScenes::Register();
  HeroTemplates::Register();
  BagTemplates::Register();
  TalentTemplates::Register();
  SmithTemplates::Register();
  DragonTemplates::Register();
  TutorialTemplates::Register();
  WorldMapScenes::Register();
  EconomyTemplates::Register();
  RegisterBattle();
  SummonTemplates::Register();
  ArenaTemplates::Register();
  // A request for a scene that no folder registered goes back to the title (logged), so a bad name
  // never leaves the player on an empty scene.
  gk::SceneManager::SetUnknownSceneHandler([](const std::string& name) {
    if (name == StateScenes::kTitle || !gk::SceneManager::IsRegistered(StateScenes::kTitle)) return;  // logged
    gk::LogError("Scene '" + name + "' is not part of this build yet; back to the title");
    gk::SceneManager::LoadScene(StateScenes::kTitle);
  });
}

// The process-wide state of the folders (caches, one-instance components, the title's start-up)
// resets itself with the engine's reset hook; the game state resets here.
void ResetGameState() { ::ResetGameState(); }

}  // namespace gridkeep
