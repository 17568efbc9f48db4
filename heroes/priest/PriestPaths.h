#pragma once
// Resources the priests name in code (their other templates are values of their table rows).
namespace priest_paths {

inline constexpr const char* kTotemHp = "Heroes/TotemHp";      // the wolf priest's totems' pictures
inline constexpr const char* kTotemFire = "Heroes/TotemFire";
// The arena forest priest's storm (the stage one reads it from its table row).
inline constexpr const char* kStorm = "EffectGamePlay/Effect_StormPriestForest";
inline constexpr const char* kDoubleSword = "EffectGamePlay/Effect_DoubleSword";  // the seer's aura mark

}  // namespace priest_paths
