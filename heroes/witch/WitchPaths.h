#pragma once
// Resources the witches name in code (their other templates are values of their table rows).
namespace witch_paths {

inline constexpr const char* kChargePower = "EffectGamePlay/Effect_ChargePower";

}  // namespace witch_paths
