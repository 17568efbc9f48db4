#pragma once
// Resource paths and the fixed cells of the bosses of this folder: the templates they create, the
// scene pieces of the fortress and the captain's stage, their effects and wreck pictures.
namespace BossPaths {

inline constexpr const char* kMachineBoss = "Enemies/Monster_MachineBoss";
inline constexpr const char* kGunner = "Enemies/Monster_Gunner";
inline constexpr const char* kCaptain = "Enemies/Monster_Captain";
inline constexpr const char* kCaptainShadow = "Enemies/Monster_CaptainShadow";
inline constexpr const char* kSlime = "Enemies/Monster_Slime";
inline constexpr const char* kWormTail = "Enemies/WormTail";

// The scene bosses as map pieces, built from their table rows like their enemy templates.
inline constexpr const char* kMapFortress = "Map/FortressBoss";
inline constexpr const char* kMapGunner = "Map/FortressGunner";
inline constexpr const char* kMapCaptain = "Map/CaptainBoss";
inline constexpr const char* kBossTable = "units/enemies_bosses";

inline constexpr const char* kFortressDoor = "Map/FortressDoor";
inline constexpr const char* kFortressWreck = "Map/FortressWreck";
inline constexpr const char* kGunnerWreck = "Map/GunnerWreck";
inline constexpr const char* kWormBody = "Enemies/WormBody";

inline constexpr const char* kWaterJet = "EffectGamePlay/Effect_WaterDragonJet";
inline constexpr const char* kFrostBreath = "EffectGamePlay/Effect_WaterDragonBreath";

// Stages whose maps carry a scene boss, and the wave cell whose level the scene bosses fight at.
inline constexpr int kFortressStage = 23;
inline constexpr int kCaptainStage = 56;
inline constexpr int kBossWave = 17;

}  // namespace BossPaths
