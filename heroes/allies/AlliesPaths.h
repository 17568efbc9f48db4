#pragma once
// Template paths of the allied units; summoners name them through these constants. The sailors'
// paths are heroes_paths::kBlackSailor and kRepairSailor.
namespace allies_paths {

inline constexpr const char* kCompanionStrong = "Heroes/HeroesSupportHunter1";  // strong arrows (type 100); the hunters name these three as archer_paths::kHunter...
inline constexpr const char* kCompanionPlain = "Heroes/HeroesSupportHunter2";
inline constexpr const char* kUndeadFighter = "Heroes/SupportHunter1_UndeadFighter";
inline constexpr const char* kUndeadPriest = "Heroes/SupportHunter1_UndeadPriest";
inline constexpr const char* kBear = "Heroes/HeroesSupportHunter3";
inline constexpr const char* kWarrior = "Heroes/SupportHunter3_Warrior";
inline constexpr const char* kWalkTemple = "Heroes/HeroWalkTemple";

inline constexpr const char* kArrowCompanion = "BulletHeroes/ArrowCompanion";
inline constexpr const char* kArrowCompanionStrong = "BulletHeroes/ArrowCompanionStrong";

}  // namespace allies_paths
