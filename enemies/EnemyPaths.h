#pragma once
// Resource paths of the enemy side: the enemy templates by roster name, the extra templates the
// kinds create, and every effect an enemy attaches or creates. Code names a path only from here.
#include <string>
#include <string_view>

namespace EnemyPaths {

inline constexpr std::string_view kMonsterPrefix = "Enemies/Monster_";
inline std::string Monster(std::string_view name) { return std::string(kMonsterPrefix) + std::string(name); }

// Extra templates the kinds create.
inline constexpr const char* kTreeGreenNoGold = "Enemies/Monster_TreeGreenNoGold";
inline constexpr const char* kBlackSailorNoGold = "Enemies/Monster_BlackSailorNoGold";
inline constexpr const char* kBossSailorBox = "Enemies/Monster_BossSailorBox";
inline constexpr const char* kCaptainStory = "Enemies/Monster_CaptainStory";

// Status effects attached to an enemy.
inline constexpr const char* kEffectTaunt = "EffectGamePlay/Effect_Taunt";
inline constexpr const char* kEffectFreeze = "EffectGamePlay/Effect_Freeze";
inline constexpr const char* kEffectSlowIce = "EffectGamePlay/Effect_SlowIce";
inline constexpr const char* kEffectSlowIceObsess = "EffectGamePlay/Effect_SlowIceObsess";
inline constexpr const char* kEffectExplodeIceObsess = "EffectGamePlay/Effect_ExplodeIceObsess";
inline constexpr const char* kEffectPoison = "EffectGamePlay/Effect_Poison";
inline constexpr const char* kEffectFireBurn = "EffectGamePlay/Effect_FireBurn";
inline constexpr const char* kEffectStunning = "EffectGamePlay/Effect_Stunning";
inline constexpr const char* kEffectBlackHoleMagic = "EffectGamePlay/Effect_BlackHoleMagic";
inline constexpr const char* kEffectComatose = "EffectGamePlay/Effect_Comatose";
inline constexpr const char* kEffectSeen = "EffectGamePlay/Effect_Seen";
inline constexpr const char* kEffectArmorTree = "EffectGamePlay/Effect_ArmorTree";
inline constexpr const char* kEffectSpeedGem = "EffectGamePlay/Effect_SpeedGem";
inline constexpr const char* kEffectArmorGem = "EffectGamePlay/Effect_ArmorGem";
inline constexpr const char* kEffectShieldGem = "EffectGamePlay/Effect_ShieldGem";
inline constexpr const char* kEffectHealEnemies = "EffectGamePlay/Effect_HealEnemies";
// Effects created where an enemy is or lands.
inline constexpr const char* kEffectDeathDrop = "EffectGamePlay/Effect_DeathDrop";
inline constexpr const char* kEffectExplodeBombRedSailor = "EffectGamePlay/Effect_ExplodeBombRedSailor";
inline constexpr const char* kEffectExplodeBarman = "EffectGamePlay/Effect_ExplodeBarman";
inline constexpr const char* kEffectExplodeInk = "EffectGamePlay/Effect_ExplodeInk";

}  // namespace EnemyPaths
