#pragma once
// Template paths of the allied units; summoners name them through these constants. The sailors'
// paths are heroes_paths::kBlackSailor and kRepairSailor.
namespace allies_paths {

inline constexpr const char* kCompanionStrong = "Heroes/SupportHunter1_Companion";  // strong arrows (type 100)
inline constexpr const char* kCompanionPlain = "Heroes/SupportHunter2_Companion";
inline constexpr const char* kUndeadFighter = "Heroes/SupportHunter1_UndeadFighter";
inline constexpr const char* kUndeadPriest = "Heroes/SupportHunter1_UndeadPriest";
inline constexpr const char* kBear = "Heroes/SupportHunter3_Bear";
inline constexpr const char* kWarrior = "Heroes/SupportHunter3_Warrior";
inline constexpr const char* kWalkTemple = "Heroes/HeroWalkTemple";

inline constexpr const char* kArrowCompanion = "BulletHeroes/ArrowCompanion";
inline constexpr const char* kArrowCompanionStrong = "BulletHeroes/ArrowCompanionStrong";

}  // namespace allies_paths
