/*
 * Gives the land code one spelling for each roster name, shared by the spawning code and the shed
 * table.
 */
#pragma once
// Roster names the land kinds create (their templates are EnemyPaths::Monster(name)).
namespace LandPaths {

inline constexpr const char* kSkeletonSword = "SkeletonSword";
inline constexpr const char* kSkeletonSwordA = "SkeletonSwordA";
inline constexpr const char* kSkeletonKnight = "SkeletonKnight";
inline constexpr const char* kExploder = "Exploder";
inline constexpr const char* kCateran = "Cateran";
inline constexpr const char* kGang = "Gang";
inline constexpr const char* kGangDark = "GangDark";
inline constexpr const char* kOperator = "Operator";
inline constexpr const char* kWolf = "Wolf";
inline constexpr const char* kOfficer = "Officer";
inline constexpr const char* kWolfMarquis = "WolfMarquis";
// Here the text differs from the constant's name, and templates and rows are looked up by the
// text.
inline constexpr const char* kSlimeYellow = "SlimeY";

}  // namespace LandPaths
