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

}  // namespace EventKeys
