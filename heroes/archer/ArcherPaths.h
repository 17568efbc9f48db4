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

// The arena forms' templates (assets/units/arena_allies.csv, arena_projectiles.csv).
namespace archer_paths {
inline constexpr const char* kArenaStrongCompanion = "HeroesArena/SupportHunter1Arena";  // companion 0
inline constexpr const char* kArenaCompanion = "HeroesArena/SupportHunter2Arena";
inline constexpr const char* kArenaBear = "HeroesArena/SupportHunter3Arena_Bear";
inline constexpr const char* kArenaVolleyArrow = "BulletHeroesArena/ArrowVolley";
}  // namespace archer_paths
