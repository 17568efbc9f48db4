#pragma once
// Resource paths of the result dialogs, the endless lobby and the tool bar's objects. The three the
// battle controller creates (win, lose, endless clear) are in battle/BattlePaths.h.
namespace ResultPaths {

inline constexpr const char* kSystemWinRaid = "UIGamePlay/systemWinRaid";
inline constexpr const char* kSystemClearEndlessRaid = "UIGamePlay/systemClearEndlessRaid";
inline constexpr const char* kSystemEndless = "Main/systemEndless";  // opened by the hub
inline constexpr const char* kBombDrop = "EffectGamePlay/BombDrop";  // the falling bomb of the tool bar
inline constexpr const char* kEffectExplodeBombDrop = "EffectGamePlay/Effect_ExplodeBombDrop";

// ---- sprites ----
inline constexpr const char* kStarOn = "UIGamePlay/star_on";
inline constexpr const char* kStarOff = "UIGamePlay/star_off";
inline constexpr const char* kLight = "UIGamePlay/light";
inline constexpr const char* kMaterialClassPrefix = "IconMaterial/materialClass";      // + id 0..4
inline constexpr const char* kMaterialLevelUpPrefix = "IconMaterial/materialLevelUp";  // + map 0..6
inline constexpr const char* kItemPrefix = "IconItem/";                                 // + god item name
inline constexpr const char* kToolPrefix = "ToolGame/tool";                              // + tool id 0..5

}  // namespace ResultPaths
