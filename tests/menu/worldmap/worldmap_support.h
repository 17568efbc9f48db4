#pragma once
// Shared by the world map tests: the hub test bed (state templates, English terms, a clock standing
// still, default records) with the world map's templates, a stand-in raid result, and the scene
// "SelectMap" built into the running scene.
#include <string>

#include "menu/stagepanel/InfoStageController.h"
#include "menu/worldmap/WorldMap.h"
#include "menu/worldmap/WorldMapPaths.h"
#include "menu/worldmap/WorldMapScenes.h"
#include "platform/clock/TrustedClock.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "tests/menu/hub_support.h"

namespace maptest {

class WorldMapTest : public hubtest::HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    WorldMapScenes::RegisterTemplates();
    gk::Templates::Register(WorldMapPaths::kWinRaid, [](gk::GameObject& root) {
      root.name = "systemWinRaid";
      gk::EnsureRect(&root)->Stretch();
    });
    GameManager::saveTimeCooldownEnergy = hubtest::Noon().ToBinaryText();
  }

  SelectMapController* Map() {
    {
      gk::BuildScope scope;
      WorldMapScenes::BuildSelectMap(gk::SceneManager::GetActiveScene());
    }
    gk::Engine::StepFrames(1);
    for (gk::GameObject* root : gk::SceneManager::GetActiveScene().GetRootGameObjects())
      if (auto* m = root->GetComponent<SelectMapController>(); m != nullptr && !root->IsDestroying()) map_ = m;
    return map_.Get();
  }
  // Opens map `m` and lets the window start.
  WindowStage* Window(int m) {
    if (map_.Get() == nullptr) Map();
    map_->OnclickMap(m);
    gk::Engine::StepFrames(1);
    return map_->OpenWindow();
  }
  static StageController* StageButton(WindowStage* w, int i) { return w->mapCon->allStage[static_cast<size_t>(i)].Get(); }
  // Opens the panel of stage `stage` (its map's window first) in the difficulty `mode`.
  InfoStageController* Panel(int stage, int mode = 0) {
    WindowStage* w = Window(stage / 12);
    if (mode != 0) w->OnclickMode(mode);
    StageButton(w, stage % 12)->OnclickMySelf();
    return w->infoStage.Get();
  }
  static std::string Sprite(const gk::Ref<gk::Image>& img) {
    return img.Get() != nullptr && img->sprite != nullptr ? img->sprite->path : std::string();
  }
  static void Stars(int stage, int easy, int hard = 0) {
    GameManager::key_star[static_cast<size_t>(stage)] = easy;
    GameManager::key_starHard[static_cast<size_t>(stage)] = hard;
  }

  gk::Ref<SelectMapController> map_;
};

}  // namespace maptest
