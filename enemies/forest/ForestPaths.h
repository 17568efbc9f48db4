#pragma once
// Names the forest and fog kinds create by code. Skill templates come from the tables' effAttack.
namespace ForestPaths {

inline constexpr const char* kTreeGreenNoGold = "TreeGreenNoGold";  // roster-style name of the no-gold tree
inline constexpr const char* kTreeHeartSprite = "Enemies/TreeFinalBoss_heart";  // the final tree's heart

}  // namespace ForestPaths
