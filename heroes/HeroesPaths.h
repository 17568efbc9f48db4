#pragma once
// Resource paths of the hero units, their projectiles and the effects heroes and skills create.
// Every other folder names these through the constants here, never as literals.
#include <string>

namespace heroes_paths {

// "Heroes/Heroes<class>_<kind>_<tier>"
std::string HeroTemplate(int typeClass, int typeInClass, int tier);
// "SkeletonSoldier/Soldier<class>_<kind>_<tier>"
std::string HeroSkeleton(int typeClass, int typeInClass, int tier);

inline constexpr const char* kBlackSailor = "Heroes/HeroesBlackSailor";
inline constexpr const char* kRepairSailor = "Heroes/HeroesRepairSailor";

// Effects attached to or created by heroes.
inline constexpr const char* kTextMiss = "EffectGamePlay/TextMiss";
inline constexpr const char* kFreezeCanBreak = "EffectGamePlay/Effect_FreezeCanBreak";
inline constexpr const char* kFreezeHeroes = "EffectGamePlay/Effect_FreezeHeroes";
inline constexpr const char* kFreezeBreak = "EffectGamePlay/Effect_FreezeBreak";
inline constexpr const char* kScary = "EffectGamePlay/Effect_Scary";
inline constexpr const char* kMiss = "EffectGamePlay/Effect_Miss";
inline constexpr const char* kMissAll = "EffectGamePlay/Effect_MissAll";
inline constexpr const char* kPoison = "EffectGamePlay/Effect_Poison";
inline constexpr const char* kShieldHeal = "EffectGamePlay/Effect_ShieldHeal";
inline constexpr const char* kShieldRecover = "EffectGamePlay/Effect_ShieldRecover";
inline constexpr const char* kPriestForestBuffHp = "EffectGamePlay/Effect_PriestForestBuffHp";
inline constexpr const char* kFireBurn = "EffectGamePlay/Effect_FireBurn";
inline constexpr const char* kStunning = "EffectGamePlay/Effect_Stunning";
inline constexpr const char* kFreeze = "EffectGamePlay/Effect_Freeze";
inline constexpr const char* kBlackHoleMagic = "EffectGamePlay/Effect_BlackHoleMagic";
inline constexpr const char* kComatose = "EffectGamePlay/Effect_Comatose";
inline constexpr const char* kHitHero = "EffectGamePlay/Effect_HitHero";
inline constexpr const char* kHealHero = "EffectGamePlay/Effect_HealHero";
inline constexpr const char* kArrowUp = "EffectGamePlay/ArrowUpgrade";

// Projectile explosions.
inline constexpr const char* kExplodeIce = "EffectGamePlay/Effect_ExplodeIce";
inline constexpr const char* kWitchFireSkill = "EffectGamePlay/Effect_WitchFireSkill";
inline constexpr const char* kExplodeHammer = "EffectGamePlay/Effect_ExplodeHammer";
inline constexpr const char* kExplodeHammer2 = "EffectGamePlay/Effect_ExplodeHammer2";
inline constexpr const char* kExplodeArcherPoison = "EffectGamePlay/Effect_ExplodeArcherPoison";
inline constexpr const char* kExplodeSkeletonBomb = "EffectGamePlay/Effect_ExplodeSkeletonBomb";

// The dev scene with every unit on a cell and dummies passing.
inline constexpr const char* kTrainingGround = "TrainingGround";
// The dev scene where two sides of arena fighters fight.
inline constexpr const char* kArenaGround = "ArenaGround";

}  // namespace heroes_paths
