#pragma once
// Resource paths of the world map and its stage panel.
#include <string>

struct WorldMapPaths {
  static constexpr const char* kWindowStage = "SelectMap/WindowStage";
  static constexpr const char* kMapPrefix = "SelectMap/Map";  // + map id 0..6
  static constexpr const char* kWinRaid = "UIGamePlay/systemWinRaid";  // the raid result (battle results)
  static constexpr const char* kGamePlay = "GamePlay";
  static constexpr const char* kStagePrefix = "SelectMap/stage";  // + 0 not cleared, 1 cleared, 2 boss, 3 boss cleared
  static constexpr const char* kStarOn = "UI/starYellow";
  static constexpr const char* kStarOff = "UI/starEmpty";
  static constexpr const char* kChest = "SelectMap/chest";  // + 0..2
  static constexpr const char* kEnemyIconPrefix = "IconEnemies/";
  static constexpr const char* kItemIconPrefix = "IconItem/";
  static constexpr const char* kMaterialLevelUpPrefix = "IconMaterial/materialLevelUp";
  static constexpr const char* kMaterialClassPrefix = "IconMaterial/materialClass";
  static constexpr int kMaps = 7;
  static constexpr int kStagesPerMap = 12;
  static constexpr int kStages = kMaps * kStagesPerMap;

  static std::string MapPath(int map) { return kMapPrefix + std::to_string(map); }
};
