#pragma once
// The player's saved progress, the state of the current run and the constant rule tables, as public
// statics read and written in place by every subsystem (main thread only).
//
// Defaults are set by ResetToDefaults(), which also runs once at start-up; ResetGameState()
// (state/GameStateReset.h) resets this holder and DataController together. SaveGameController stores
// the fields marked "saved". A time stamp is DateTime::ToBinaryText() of a trusted-clock local time; the
// empty text means unset. Integer arrays are std::vector<int>: the load may replace one with a longer
// array, never with a shorter one.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Object.h"

class HeroesArena;  // arena fighter component (arena/)

class GameManager {
 public:
  GameManager() = delete;

  // Every field below (not the constant tables) back to its start-up default; the live-object lists
  // are emptied.
  static void ResetToDefaults();

  // [SECTION] Settings (saved)
  static int key_sound;     // 1: sound effects play
  static int key_music;     // 1: background music plays
  static int key_language;  // -1 not chosen yet, 0 English, 1 Vietnamese
  static int key_rate;      // 1 once the rating prompt was accepted
  static int avatar;        // sprite "ImageAvatar/head_icon" + number
  static int key_fixError;  // saved and restored only

  // [SECTION] Currencies (saved)
  static int totalCoin;              // 1000
  static int totalGem;               // 100
  static int totalKeySummon;         // 9
  static int totalMedal;
  static int totalBookSkills;
  static int totalSoulStone;
  static int totalTicketLuckyWheel;
  static int totalPointTalent;
  static int totalTicketRaid;
  static int totalEnergy;            // 60
  static int totalStoneCraft;
  static int totalCoinPVP;

  // [SECTION] Progress counters and flags (saved)
  static int key_stage;              // highest playable stage index, at most 84
  static int key_endless;            // best endless wave of the current period
  static int tutorial;               // 0 not started, 1..6, 10, 11, 12, 20 finished
  static int countListItem;          // id of the next bag item
  static int turnEndless;            // endless battles left today (2)
  static int idMissionDaily;         // current pub mission 0..9
  static int checkItemRefresh;       // shop stock version (3 = current)
  static int collectFanpage;
  static int collectGroup;
  static int countDailyReward;       // 0 during the first 20-day cycle, then 1
  static int dayCollectDailyReward;  // today's daily-reward day, -1 none
  static int isFirstPurchase;
  static int starterPack;
  static int beginnerPack;
  static int weaponPack;
  static int limitBuyEnergy;         // energy purchases left today (1)
  static int idSessionEndless;       // endless period 0..2 (1)
  static int idDragonBattle;         // dragon type 0..4 in battle and arena
  static int turnWatchLuckyWheel;    // adverts still to watch for the next wheel ticket (2)
  static float saveCashSpend;        // money paid in store purchases

  // [SECTION] Day and time stamps (saved)
  static int saveDay;                  // day of the year of the last daily reset
  static int saveDayFestival;          // festival day counter (1; the stamp repair sets 0 while saveDay is 0)
  static int saveTimeMonthlyPackage;   // days of the monthly gem package left (a count)
  static float saveDayMonthlyPackage;  // day number of the last monthly payout
  static float saveDayValueGift;       // day number of the last value-gift step
  static std::string saveTimeRefresh;
  static std::string saveTimeCooldownEnergy;
  static std::string saveTimeBattlePass;
  static std::string saveTimeEndless;
  static std::string saveTimeStarterPack;
  static std::string saveTimeWeaponPack;
  static std::string saveTimeSaveLoad;  // last cloud upload; empty until set, never repaired
  static std::string saveTimeEventMonthly;

  // [SECTION] Unlock and progress arrays (saved; default length in the comment)
  static std::vector<int> key_star;              // 132, stars by stage (normal)
  static std::vector<int> key_starHard;          // 132, stars by stage (hard and hell)
  static std::vector<int> key_OpenHard;          // 132, all 2: hard/hell plays left today
  static std::vector<int> newFeature;            // 10
  static std::vector<int> promotionFeature;      // 6: 0 nothing, 1 waiting, 2 advertised
  static std::vector<int> tipGame;               // 15
  static std::vector<int> giftCollect;           // 7: advert gifts 0..4, gem videos, coin videos
  static std::vector<int> key_firstPurchaseGem;  // 7
  static std::vector<int> toolGame;              // 6, all 1
  static std::vector<int> materialClass;         // 5: 2, 0, 0, 0, 0
  static std::vector<int> materialLevelUp;       // 7: 1, 0, 0, 0, 0, 0, 0
  static std::vector<int> materialItemUpgrade;   // 3
  static std::vector<int> pieceEquipment;        // 24
  static std::vector<int> bonusDailyMission;     // 4
  static std::vector<int> bonusDailyRewards;     // 20: 0 not yet, 1 collectable, 2 collected
  static std::vector<int> bonusValueGift;        // 7: 0 locked, 1 collectable, 2 collected, 3 missed
  static std::vector<int> key_packageHeroes;     // 11
  static std::vector<int> key_freeSummon;        // 3
  static std::vector<int> bonusGiftcode;         // 5

  // [SECTION] Arena teams (saved): arena hero ids 0..31 by grid slot, -1 empty
  static std::vector<int> idHeroesBattleArena1;  // 9, all -1
  static std::vector<int> idHeroesBattleArena2;  // 9, all -1
  static std::vector<int> idHeroesBattleArena3;  // 9, all -1

  // [SECTION] Identity (saved)
  static std::string userId;    // web-service id; empty when not signed in
  static std::string userName;
  static int isLogin;           // 0 none, 2 social network, 3 game services, 4 platform account
  static std::string nickName;  // empty until chosen

  // [SECTION] Scene, selection and per-process values (not saved)
  static int indexLoading;                // scene "Loading" opens: 0 Main, 1 SelectMap, 2 GamePlay, 3 Endless, 4 MenuLogin
  static bool isMSGamePlay;               // the scene being opened is a play scene
  static int stage;                       // selected campaign stage 0..83
  static int key_modeStage;               // 0 normal, 1 hard, 2 hell
  static int indexStage;                  // map the world map opens by itself; -1 none
  static int countAds;
  static int countMain;                   // hub visits this process
  static std::vector<int> promoPackage;   // 5
  static int nextArena;
  static int isBlock;
  static int totalSlotBag;                // 50
  static std::vector<int> maxFreeSummon;  // 3: 1, 1, 1
  static int checkStartGame;
  static bool isAvailableAnalytics;       // true
  static float aspectRatio;               // 1.77

  // [SECTION] Per-battle state (not saved; the battle resets it when it starts)
  static int totalCoinStage;                  // 1000
  static int treasure;
  static bool isStop;
  static bool isStartGame;
  static int openRadius;                      // 0 until the first battle sets 1
  static bool isFreeUpgrade;
  static bool isSpawnTree;
  static bool isOnlyBear;
  static bool isOnlyWarrior;
  static bool isLendGold;
  static bool isSpawnGold;
  static std::vector<int> levelUpgradeAnvil;  // 4, all 1
  static std::vector<int> coinMinTipLevel;    // 5
  static int tutorialNoSave;

  // [SECTION] Arena battle state (not saved)
  static int roundArena;
  static std::vector<int> loseWinArena;  // 3, all -1: -1 not played, 0 won, 1 lost
  static int pointTeam0;
  static int pointTeam1;
  static float speed;                    // 0.5

  // [SECTION] References to live scene objects (not saved; the scene owns them)
  static std::vector<gk::Ref<gk::GameObject>> AllEnemies;  // live enemies of the running battle
  static std::vector<gk::Ref<HeroesArena>> ArenaHeroes;    // arena fighters, player's side
  static std::vector<gk::Ref<HeroesArena>> ArenaEnemies;   // arena fighters, opponent's side
  static gk::Ref<gk::GameObject> Noti;                     // the toast on screen

  // [SECTION] Constant rule tables (built once; never changed)
  // VIP, row = level - 1
  static const std::vector<int> maxPointVIP;                      // [8] points at which each level is reached
  static const std::vector<std::vector<int>> dataPrivilegesVIP;   // [8][8]
  static const std::vector<std::vector<int>> dataInstantRewardVIP;  // [8][4]
  static const std::vector<std::vector<int>> dataDailyRewardVIP;  // [8][4]
  // Hero development, by current level or star
  static const std::vector<int> priceCoinUpgrade;       // [15]
  static const std::vector<int> numberMaterialClass;    // [17]
  static const std::vector<int> idMaterialFollowLevel;  // [15]
  static const std::vector<int> numberMaterialLevelUp;  // [7] by material id
  static const std::vector<std::vector<int>> DataCostUpgradeSkill;  // [3][11, 7, 6]
  static const std::vector<float> maxSoulSoldier;       // [10]
  static const std::vector<float> maxSoulHero;          // [10]
  // In-battle prices
  static const std::vector<std::vector<std::vector<int>>> DataCostUpgrade;  // [2][5][4 or 5]
  static const std::vector<std::vector<int>> DataCostUpgradeHero;            // [7][2]
  // Stage rewards
  static const std::vector<int> idBonusMaterial;        // [84]
  static const std::vector<float> percentRandomPiece;   // [14] by stage / 6
  static const std::vector<int> idBonusPieceEquipment;  // [96] i % 24
  // Equipment pieces and god items
  static const std::vector<int> typePieceEquipment;         // [24]
  static const std::vector<int> classInTypePieceEquipment;  // [24]
  static const std::vector<int> maxPieceEquipment;          // [24]
  static const std::vector<int> pricePVPEquipment;          // [24]
  static const std::vector<std::string> NameGodItemFollowId;  // [25]
  static const std::vector<int> typeGodItem;                // [10]
  static const std::vector<int> classInTypeGodItem;         // [10]
  static const std::vector<std::vector<int>> DataCraftGodItem;  // [10][4]
  // Dragons
  static const std::vector<std::vector<int>> DataPriceAwakeEgg;  // [4][4] souls, stones, books, coins
  // Mission goals and battle pass
  static const std::vector<int> maxProgressNewbieQuest;          // [6]
  static const std::vector<int> maxprogressPub;                  // [10]
  static const std::vector<int> maxProgressDailyBattle;          // [15]
  static const std::vector<int> maxProgressPubFestivalQuest;     // [7]
  static const std::vector<int> maxProgressSummonFestivalQuest;  // [7]
  static const std::vector<int> maxProgressShopFestivalQuest;    // [7]
  static const std::vector<int> maxProgressPubEvent;             // [4]
  static const std::vector<int> maxProgressSpendingGems;         // [4]
  static const std::vector<int> maxProgressCollectMaterial;      // [4]
  static const std::vector<int> maxProgressArenaEvent;           // [4]
  static const std::vector<int> expLevelBattlePass;              // [25]
  static const std::vector<int> normalRewardBattlePass;          // [25]
  // Arena hero ids 0..31
  static const std::vector<int> typeArenaFollowId;         // [32]
  static const std::vector<int> typeInClassArenaFollowId;  // [32]
  // Texts
  static const std::vector<std::string> nameLanguage;  // [2]
  // Enemy roster by enemy id (GameManagerRoster.cpp)
  static const std::vector<std::string> nameMonster;  // [97]
  static const std::vector<float> HpEnemies;          // [97] health at wave level 1
  static const std::vector<float> iHpEnemies;         // [97] health per wave level above 1
  static const std::vector<float> AttackEnemies;      // [97]
  static const std::vector<float> ArmorEnemies;       // [97]
  static const std::vector<int> stageUnlock;          // [97] key_stage from which the library shows it

  // [SECTION] Static operations defined with their features (toasts and reward pop-ups; VIP points and
  // analytics events)
  static void ShowNotification(const std::string& textNoti, gk::Transform* pointParent);
  static void ShowNotificationBonus(int type, int typeBonus, int typeInBonus, int numberBonus,
                                    gk::Transform* pointParent);
  static void ShowNotificationBonusGeneralList(const std::vector<int>& type, const std::vector<int>& typeBonus,
                                               const std::vector<int>& typeInBonus, const std::vector<int>& tier,
                                               const std::vector<int>& number, gk::Transform* pointParent);
  static void ShowNotificationBonusGeneralListString(const std::vector<int>& type, const std::vector<int>& typeBonus,
                                                     const std::vector<int>& typeInBonus,
                                                     const std::vector<int>& tier, const std::vector<int>& number,
                                                     const std::vector<std::string>& nameImage,
                                                     gk::Transform* pointParent);
  static void ShowNotificationBonusAll(const std::string& name, int type, int typeBonus, int typeInBonus, int tier,
                                       int number, gk::Transform* pointParent);
  static void ShowNotificationBonusItem(const std::string& nameImage, int color, gk::Transform* pointParent);
  static void CalculatorVIP(int pointVIP, gk::Transform* pointParent);
  static void LogLevelStart(int64_t levelIndex);
  static void LogLevelEnd(int64_t levelIndex, const std::string& success);
  static void LogScoreStage(int64_t score);
  static void LogLose(int stage_id, int map_id, int mode_id);
  static void LogWin(int stage_id, int map_id, int mode_id);
  static void LogTutorialComplete(int step_id);
};
