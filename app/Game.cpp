#include "app/Game.h"

#include "economy/AllMissionManager.h"
#include "economy/SystemCommunity.h"
#include "economy/EconomyTemplates.h"
#include "menu/MenuScenes.h"
#include "menu/heroes/HeroTemplates.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "state/GameStateReset.h"
#include "state/scenes/MenuController.h"
#include "state/scenes/StateScenes.h"
#include "state/StateTemplates.h"

namespace gridkeep {

void RegisterGame() {
  auto& hooks = StateScenes::TitleServiceHooks();
  hooks.clear();
  hooks.push_back([] { gk::GameObject::Create("AllMissionManager")->AddComponent<AllMissionManager>(); });
  StateScenes::Register();
  StateTemplates::Register();
  MenuScenes::Register();
  HeroTemplates::Register();
  SystemCommunity::RegisterTemplate();
  EconomyTemplates::Register();
  // Scenes of later stages are registered as they come; until then a request for one goes back to
  // the title.
  gk::SceneManager::SetUnknownSceneHandler([](const std::string& name) {
    gk::LogError("Scene '" + name + "' is not part of this build yet; back to the title");
    gk::SceneManager::LoadScene(StateScenes::kTitle);
  });
}

void ResetGameState() {
  ::ResetGameState();
  MenuController::startupDone = false;
}

}  // namespace gridkeep
