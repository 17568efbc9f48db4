#pragma once
// The keys of the event bus, named once: a raiser and its listeners use these constants, never the
// texts. A folder that adds keys of its own keeps them in its own header the same way.
namespace EventKeys {

// The mission hub's keys: data = the mission id, data2 = the amount.
inline constexpr const char* kMissionSystem = "MissionSystem";
inline constexpr const char* kMissionNewbie = "MissionNewbie";
inline constexpr const char* kMissionPub = "MissionPub";
inline constexpr const char* kMissionDaily = "MissionDaily";
inline constexpr const char* kMissionBattlePass = "MissionBattlePass";
inline constexpr const char* kMissionPubFestival = "MissionPubFestival";
inline constexpr const char* kMissionShopFestival = "MissionShopFestival";
inline constexpr const char* kMissionPubEvent = "MissionPubEvent";
inline constexpr const char* kMissionSpendGem = "MissionSpendGem";
inline constexpr const char* kMissionCollectMaterial = "MissionCollectMaterial";
inline constexpr const char* kMissionArena = "MissionArena";

// A stage battle about to be set up (data = the stage index): the hero screens unlock the heroes the
// campaign has reached. The battle sits below the menus, so it asks over the bus.
inline constexpr const char* kCheckNewHero = "CheckNewHero";

// The battle's and the arena's own keys (data as each raiser documents).
inline constexpr const char* kBossKiller = "BossKiller";
inline constexpr const char* kChangeCoin = "ChangeCoin";
inline constexpr const char* kCoinFly = "CoinFly";
inline constexpr const char* kEnemyKiller = "EnemyKiller";
inline constexpr const char* kHeroDeath = "HeroDeath";
inline constexpr const char* kHitTeammate = "HitTeammate";
inline constexpr const char* kInfuseGodWater = "InfuseGodWater";
inline constexpr const char* kMinusHeart = "MinusHeart";
inline constexpr const char* kResetCooldown = "ResetCooldown";
inline constexpr const char* kSaveShip = "SaveShip";
inline constexpr const char* kShowBoss = "ShowBoss";
inline constexpr const char* kShowBossCaptain = "ShowBossCaptain";
inline constexpr const char* kShowBossOcopus = "ShowBossOcopus";
inline constexpr const char* kShowBossTree = "ShowBossTree";
inline constexpr const char* kShowSkill = "ShowSkill";
inline constexpr const char* kShowSkillArena = "ShowSkillArena";
inline constexpr const char* kShowStorm = "ShowStorm";
inline constexpr const char* kSpawnHeroTemple = "SpawnHeroTemple";
inline constexpr const char* kSpawnTreeBaby = "SpawnTreeBaby";
inline constexpr const char* kSpawnWaterPirate = "SpawnWaterPirate";
inline constexpr const char* kStormBase = "StormBase";

}  // namespace EventKeys
