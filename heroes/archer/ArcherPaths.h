#pragma once
// Templates the archer kinds create, named here only. The hunters' companions and bear are the
// summoned allies' templates: the hunters create them by path (a missing one is logged).
namespace archer_paths {

inline constexpr const char* kHunterStrongCompanion = "Heroes/HeroesSupportHunter1";  // strong arrows
inline constexpr const char* kHunterCompanion = "Heroes/HeroesSupportHunter2";        // plain arrows
inline constexpr const char* kHunterBear = "Heroes/HeroesSupportHunter3";

}  // namespace archer_paths

namespace archer_paths {
inline constexpr const char* kVolleyArrow = "BulletHeroes/ArrowVolley";  // the plain archer's volley
}  // namespace archer_paths
