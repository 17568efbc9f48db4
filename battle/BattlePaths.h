#pragma once
// Scene names and resource paths of the battle: every folder of the battle library names them
// through these constants, never as literals.
#include <string>

namespace BattlePaths {

// ---- scenes ----
inline constexpr const char* kGamePlay = "GamePlay";  // campaign stages
inline constexpr const char* kEndless = "Endless";    // the endless mode
inline constexpr const char* kLoading = "Loading";    // saves, then opens GameManager::indexLoading

// ---- dialogs docked under the controller's pointMid ----
inline constexpr const char* kSystemWin = "UIGamePlay/systemWin";
inline constexpr const char* kSystemLose = "UIGamePlay/systemLose";
inline constexpr const char* kSystemGiftLose = "UIGamePlay/systemGiftLose";
inline constexpr const char* kSystemClearEndless = "UIGamePlay/systemClearEndless";
inline constexpr const char* kCoinFly = "UIGamePlay/CoinFly";  // floating coin amount

// ---- map and grid objects ----
inline constexpr const char* kMapPrefix = "BGGamePlay/Map";  // + stage 0..83
inline std::string MapPath(int stage) { return std::string(kMapPrefix) + std::to_string(stage); }
inline constexpr const char* kGridCell = "GridGamePlay/GridCell";
inline constexpr const char* kFog = "GridGamePlay/Fog";
inline constexpr const char* kTree = "GridGamePlay/Tree";
inline constexpr const char* kTreeAttack = "GridGamePlay/TreeAttack";
inline constexpr const char* kTreeBaby = "GridGamePlay/TreeBaby";
inline constexpr const char* kFireAltar = "GridGamePlay/FireAltar";
inline constexpr const char* kWaterPirate = "GridGamePlay/WaterPirate";    // a spot that catches
inline constexpr const char* kWaterPirate2 = "GridGamePlay/WaterPirate2";  // the closing spot
inline constexpr const char* kTargetChoose = "GridGamePlay/TargetChoose";  // focus marker
inline constexpr const char* kGoddess = "GridGamePlay/Goddess";
inline constexpr const char* kStoneChan = "GridGamePlay/StoneChan";
inline constexpr const char* kTargetInBattle = "GridGamePlay/TargetInBattle";
inline constexpr const char* kShip = "GridGamePlay/PirateShip";

// ---- effects ----
inline constexpr const char* kEffectClaw = "EffectGamePlay/Effect_Claw";
inline constexpr const char* kEffectGodWater = "EffectGamePlay/Effect_GodWater";
inline constexpr const char* kEffectTrigger = "EffectGamePlay/Effect_TriggerGoddess";
inline constexpr const char* kEffectTreeHit = "EffectGamePlay/Effect_TreeHit";

// ---- enemies ----
inline constexpr const char* kEnemyPrefix = "Enemies/Monster_";  // + GameManager::nameMonster[id]

// ---- sprites ----
inline constexpr const char* kMapBackgroundPrefix = "BGGamePlay/bg_map";  // + map 0..6

}  // namespace BattlePaths
