#pragma once
// Templates and skeletons the soldier kinds create, named here only.
namespace soldier_paths {

// The axe soldier's anger overlay (a skeleton child built with the unit).
inline constexpr const char* kFlameAngry = "EffectGamePlay/Effect_FlameAngry";
// The tier-2 hammer soldier's exploding hammer.
inline constexpr const char* kHammerExplode = "BulletHeroes/HammerExplode";
// The arena hammer soldier's exploding hammer.
inline constexpr const char* kHammerExplodeArena = "BulletHeroesArena/HammerThrow";

}  // namespace soldier_paths
