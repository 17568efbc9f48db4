#pragma once
// The mission ids of each mission board, named once: a raise names the mission it counts toward
// (EventManager::TriggerEvent(EventKeys::kMissionDaily, DailyMissionId::kWheelSpins, 1)), never its
// number. The numbers are the rows of the board's table and of its "Mission/Des_..." terms.

// "MissionSystem": the lasting achievements of the quest board.
struct SystemMissionId {
  static constexpr int kMapsCleared = 0;
  static constexpr int kHeroesBuilt = 1;
  static constexpr int kEnemiesDefeated = 2;
  static constexpr int kTier2Unlocked = 3;
  static constexpr int kStarsRaised = 4;  // heroes or dragons
  static constexpr int kHeroLevelUps = 5;
  static constexpr int kStageStars = 6;
  static constexpr int kStagesWon = 8;  // stages or raids
  static constexpr int kStagesLost = 9;
  static constexpr int kEquipmentSummoned = 10;
  static constexpr int kMaterialsSummoned = 11;
  static constexpr int kHeroesSummoned = 12;
  static constexpr int kBossesDefeated = 13;
  static constexpr int kSkillsRaised = 14;
};

// "MissionDaily": the daily missions of the quest board.
struct DailyMissionId {
  static constexpr int kHeroSummons = 0;
  static constexpr int kBossesDefeated = 1;
  static constexpr int kEnemiesDefeated = 2;
  static constexpr int kStagesWon = 3;  // stages or raids
  static constexpr int kShopBuys = 4;
  static constexpr int kWheelSpins = 5;
  static constexpr int kHeroesBuilt = 6;
  static constexpr int kVideosWatched = 7;
  static constexpr int kEndlessEntered = 8;
  static constexpr int kDailyCollected = 9;
};

// "MissionNewbie": the six one-time newbie quests.
struct NewbieMissionId {
  static constexpr int kEnemiesDefeated = 0;
  static constexpr int kEndlessWave = 1;
  static constexpr int kHeroesBuilt = 2;
  static constexpr int kBattlesFinished = 3;
  static constexpr int kHeroLevelUps = 4;
  static constexpr int kNewbieCollected = 5;  // counts the other newbie collections
};

// "MissionPub": the tavern's daily chain; ids 0..4 build one hero class each (the class number).
struct PubMissionId {
  static constexpr int kBuildClassFirst = 0;  // soldiers, archers, witches, priests, assassins: 0..4
  static constexpr int kBossDefeated = 5;
  static constexpr int kEnemiesDefeated = 6;
  static constexpr int kStagesWon = 7;  // stages or raids
  static constexpr int kEquipmentSummoned = 8;
  static constexpr int kMaterialsSummoned = 9;
};

// "MissionBattlePass": the battle pass's missions.
struct PassMissionId {
  static constexpr int kHeroSummoned1 = 0;
  static constexpr int kStagesWon10 = 1;
  static constexpr int kShopBuys3 = 2;
  static constexpr int kEnemies500 = 3;
  static constexpr int kBosses3 = 4;
  static constexpr int kEnemies1000 = 5;
  static constexpr int kBosses5 = 6;
  static constexpr int kHeroesSummoned3 = 7;
  static constexpr int kStagesWon100 = 8;
  static constexpr int kEnemies5000 = 9;
  static constexpr int kShopBuys30 = 10;
  static constexpr int kHeroesSummoned50 = 11;
  static constexpr int kDailyCollected5 = 12;
  static constexpr int kDailyCollected10 = 13;
  static constexpr int kDailyCollected15 = 14;
};
