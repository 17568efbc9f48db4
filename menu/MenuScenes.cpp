/*
 * Registers the hub's builder with the scene manager under its name, looping over a local table.
 */
#include "menu/MenuScenes.h"

#include "menu/hub/MainScene.h"
#include "platform/core/Scene.h"

void MenuScenes::Register() {
  struct Entry {
    const char* path;
    gk::SceneBuilder builder;
  };
  const Entry scenes[] = {
      {kMain, MainScene::Build},
  };
  for (const Entry& e : scenes) gk::SceneManager::RegisterScene(e.path, e.builder);
}
