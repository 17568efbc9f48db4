#pragma once
// Templates of the battle structures from assets/units/structures.csv, and their paths.
namespace structures {

inline constexpr const char* kRecoverTemple = "Map/RecoverTemple";
inline constexpr const char* kStormBase = "Map/StormBase";
inline constexpr const char* kEffectHeater = "EffectGamePlay/Effect_Heater";

void RegisterStructures();

}  // namespace structures
