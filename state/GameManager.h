#pragma once
// The player's saved progress, the state of the current run and the constant rule tables, as public
// statics read and written in place by every subsystem (main thread only).
//
// Every field is one line of GK_GAMEMANAGER_FIELDS: X(type, name, default, saveRow). The start-up
// value, ResetToDefaults() and SaveGameController's keys all follow from it: saveRow > 0 is the row of
// the field in the save order, its key the field's name; 0 means not saved. ResetGameState()
// (state/GameStateReset.h) resets this holder and DataController together. A time stamp is
// DateTime::ToBinaryText() of a trusted-clock local time; the empty text means unset. Integer arrays
// are std::vector<int>: the load may replace one with a longer array, never with a shorter one.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Object.h"

class HeroesArena;  // arena fighter component (arena/)
struct Reward;      // state/popups/Reward.h

#define GK_GAMEMANAGER_FIELDS(X) \
  /* [SECTION] Settings (saved) */ \
  X(int, key_sound, 1, 3)                                          /* 1: sound effects play */ \
  X(int, key_music, 1, 4)                                          /* 1: background music plays */ \
  X(int, key_language, -1, 6)                                      /* -1 not chosen yet, 0 English, 1 Vietnamese */ \
  X(int, key_rate, 0, 2)                                           /* 1 once the rating prompt was accepted */ \
  X(int, avatar, 0, 40)                                            /* sprite "ImageAvatar/head_icon" + number */ \
  X(int, key_fixError, 0, 7)                                       /* saved and restored only */ \
  /* [SECTION] Currencies (saved) */ \
  X(int, totalCoin, 1000, 9) \
  X(int, totalGem, 100, 10) \
  X(int, totalKeySummon, 9, 8) \
  X(int, totalMedal, 0, 11) \
  X(int, totalBookSkills, 0, 16) \
  X(int, totalSoulStone, 0, 12) \
  X(int, totalTicketLuckyWheel, 0, 13) \
  X(int, totalPointTalent, 0, 14) \
  X(int, totalTicketRaid, 0, 15) \
  X(int, totalEnergy, 60, 17) \
  X(int, totalStoneCraft, 0, 18) \
  X(int, totalCoinPVP, 0, 19) \
  /* [SECTION] Progress counters and flags (saved) */ \
  X(int, key_stage, 0, 1)                                          /* highest playable stage index, at most 84 */ \
  X(int, key_endless, 0, 5)                                        /* best endless wave of the current period */ \
  X(int, tutorial, 0, 25)                                          /* 0 not started, 1..6, 10, 11, 12, 20 finished */ \
  X(int, countListItem, 0, 20)                                     /* id of the next bag item */ \
  X(int, turnEndless, 2, 26)                                       /* endless battles left today */ \
  X(int, idMissionDaily, 0, 21)                                    /* current pub mission 0..9 */ \
  X(int, checkItemRefresh, 0, 22)                                  /* shop stock version (3 = current) */ \
  X(int, collectFanpage, 0, 27) \
  X(int, collectGroup, 0, 28) \
  X(int, countDailyReward, 0, 30)                                  /* 0 during the first 20-day cycle, then 1 */ \
  X(int, dayCollectDailyReward, -1, 29)                            /* today's daily-reward day, -1 none */ \
  X(int, isFirstPurchase, 0, 31) \
  X(int, starterPack, 0, 33) \
  X(int, beginnerPack, 0, 34) \
  X(int, weaponPack, 0, 35) \
  X(int, limitBuyEnergy, 1, 36)                                    /* energy purchases left today */ \
  X(int, idSessionEndless, 1, 37)                                  /* endless period 0..2 */ \
  X(int, idDragonBattle, 0, 39)                                    /* dragon type 0..4 in battle and arena */ \
  X(int, turnWatchLuckyWheel, 2, 41)                               /* adverts still to watch for the next wheel ticket */ \
  X(float, saveCashSpend, 0.0f, 45)                                /* money paid in store purchases */ \
  /* [SECTION] Day and time stamps (saved) */ \
  X(int, saveDay, 0, 23)                                           /* day of the year of the last daily reset */ \
  X(int, saveYear, 0, 42)                                          /* year of the last daily reset; 0 in older saves */ \
  X(int, saveDayFestival, 1, 24)                                   /* festival day counter (the stamp repair sets 0 while saveDay is 0) */ \
  X(int, saveTimeMonthlyPackage, 0, 32)                            /* days of the monthly gem package left (a count) */ \
  X(float, saveDayMonthlyPackage, 0.0f, 43)                        /* day number of the last monthly payout */ \
  X(float, saveDayValueGift, 0.0f, 44)                             /* day number of the last value-gift step */ \
  X(std::string, saveTimeRefresh, "", 46) \
  X(std::string, saveTimeCooldownEnergy, "", 47) \
  X(std::string, saveTimeBattlePass, "", 48) \
  X(std::string, saveTimeEndless, "", 49) \
  X(std::string, saveTimeStarterPack, "", 50) \
  X(std::string, saveTimeWeaponPack, "", 51) \
  X(std::string, saveTimeSaveLoad, "", 52)                         /* last cloud upload; empty until set, never repaired */ \
  X(std::string, saveTimeEventMonthly, "", 56) \
  /* [SECTION] Unlock and progress arrays (saved) */ \
  X(std::vector<int>, key_star, std::vector<int>(132, 0), 58)      /* stars by stage (normal) */ \
  X(std::vector<int>, key_starHard, std::vector<int>(132, 0), 59)  /* stars by stage (hard and hell) */ \
  X(std::vector<int>, key_OpenHard, std::vector<int>(132, 2), 60)  /* hard/hell plays left today */ \
  X(std::vector<int>, newFeature, std::vector<int>(10, 0), 73) \
  X(std::vector<int>, promotionFeature, std::vector<int>(6, 0), 74) /* 0 nothing, 1 waiting, 2 advertised */ \
  X(std::vector<int>, tipGame, std::vector<int>(15, 0), 69) \
  X(std::vector<int>, giftCollect, std::vector<int>(7, 0), 70)     /* advert gifts 0..4, gem videos, coin videos */ \
  X(std::vector<int>, key_firstPurchaseGem, std::vector<int>(7, 0), 71) \
  X(std::vector<int>, toolGame, std::vector<int>(6, 1), 57) \
  X(std::vector<int>, materialClass, (std::vector<int>{2, 0, 0, 0, 0}), 61) \
  X(std::vector<int>, materialLevelUp, (std::vector<int>{1, 0, 0, 0, 0, 0, 0}), 62) \
  X(std::vector<int>, materialItemUpgrade, std::vector<int>(3, 0), 63) \
  X(std::vector<int>, pieceEquipment, std::vector<int>(24, 0), 72) \
  X(std::vector<int>, bonusDailyMission, std::vector<int>(4, 0), 64) \
  X(std::vector<int>, bonusDailyRewards, std::vector<int>(20, 0), 65) /* 0 not yet, 1 collectable, 2 collected */ \
  X(std::vector<int>, bonusValueGift, std::vector<int>(7, 0), 68)  /* 0 locked, 1 collectable, 2 collected, 3 missed */ \
  X(std::vector<int>, key_packageHeroes, std::vector<int>(11, 0), 66) \
  X(std::vector<int>, key_freeSummon, std::vector<int>(3, 0), 67) \
  X(std::vector<int>, bonusGiftcode, std::vector<int>(5, 0), 75) \
  /* [SECTION] Arena teams (saved): arena hero ids 0..31 by grid slot, -1 empty */ \
  X(std::vector<int>, idHeroesBattleArena1, std::vector<int>(9, -1), 76) \
  X(std::vector<int>, idHeroesBattleArena2, std::vector<int>(9, -1), 77) \
  X(std::vector<int>, idHeroesBattleArena3, std::vector<int>(9, -1), 78) \
  /* [SECTION] Identity (saved) */ \
  X(std::string, userId, "", 53)                                   /* web-service id; empty when not signed in */ \
  X(std::string, userName, "", 54) \
  X(int, isLogin, 0, 38)                                           /* 0 none, 2 social network, 3 game services, 4 platform account */ \
  X(std::string, nickName, "", 55)                                 /* empty until chosen */ \
  /* [SECTION] Scene, selection and per-process values (not saved) */ \
  X(int, indexLoading, 0, 0)                                       /* scene "Loading" opens: 0 Main, 1 SelectMap, 2 GamePlay, 3 Endless, 4 MenuLogin */ \
  X(bool, isMSGamePlay, false, 0)                                  /* the scene being opened is a play scene */ \
  X(int, stage, 0, 0)                                              /* selected campaign stage 0..83 */ \
  X(int, key_modeStage, 0, 0)                                      /* 0 normal, 1 hard, 2 hell */ \
  X(int, indexStage, -1, 0)                                        /* map the world map opens by itself; -1 none */ \
  X(int, countAds, 0, 0) \
  X(int, countMain, 0, 0)                                          /* hub visits this process */ \
  X(std::vector<int>, promoPackage, std::vector<int>(5, 0), 0) \
  X(int, nextArena, 0, 0) \
  X(int, isBlock, 0, 0) \
  X(int, totalSlotBag, 50, 0) \
  X(std::vector<int>, maxFreeSummon, (std::vector<int>{1, 1, 1}), 0) \
  X(int, checkStartGame, 0, 0) \
  X(bool, isAvailableAnalytics, true, 0) \
  X(float, aspectRatio, 1.77f, 0) \
  /* [SECTION] Per-battle state (not saved; the battle resets it when it starts) */ \
  X(int, totalCoinStage, 1000, 0) \
  X(int, treasure, 0, 0) \
  X(bool, isStop, false, 0) \
  X(bool, isStartGame, false, 0) \
  X(int, openRadius, 0, 0)                                         /* 0 until the first battle sets 1 */ \
  X(bool, isFreeUpgrade, false, 0) \
  X(bool, isSpawnTree, false, 0) \
  X(bool, isOnlyBear, false, 0) \
  X(bool, isOnlyWarrior, false, 0) \
  X(bool, isLendGold, false, 0) \
  X(bool, isSpawnGold, false, 0) \
  X(std::vector<int>, levelUpgradeAnvil, std::vector<int>(4, 1), 0) \
  X(std::vector<int>, coinMinTipLevel, std::vector<int>(5, 0), 0) \
  X(int, tutorialNoSave, 0, 0) \
  /* [SECTION] Arena battle state (not saved) */ \
  X(int, roundArena, 0, 0) \
  X(std::vector<int>, loseWinArena, std::vector<int>(3, -1), 0)    /* -1 not played, 0 won, 1 lost */ \
  X(int, pointTeam0, 0, 0) \
  X(int, pointTeam1, 0, 0) \
  X(float, speed, 0.5f, 0) \
  /* [SECTION] References to live scene objects (not saved; the scene owns them) */ \
  X(std::vector<gk::Ref<gk::GameObject>>, AllEnemies, {}, 0)       /* live enemies of the running battle */ \
  X(std::vector<gk::Ref<HeroesArena>>, ArenaHeroes, {}, 0)         /* arena fighters, player's side */ \
  X(std::vector<gk::Ref<HeroesArena>>, ArenaEnemies, {}, 0)        /* arena fighters, opponent's side */ \
  X(gk::Ref<gk::GameObject>, Noti, {}, 0)                          /* the toast on screen */

class GameManager {
 public:
  GameManager() = delete;

  // Every field below (not the constant tables) back to its start-up default; the live-object lists
  // are emptied.
  static void ResetToDefaults();

  // [SECTION] Fields: one static per line of GK_GAMEMANAGER_FIELDS (above the class)
#define GK_GAMEMANAGER_DECLARE(type, name, init, saveRow) static type name;
  GK_GAMEMANAGER_FIELDS(GK_GAMEMANAGER_DECLARE)
#undef GK_GAMEMANAGER_DECLARE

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
  static constexpr const char* kEnemyTemplatePrefix = "Enemies/Monster_";  // + nameMonster[id]
  static std::string EnemyTemplatePath(int id);       // "" outside 0..96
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
  // A reward list: one entry per reward (state/popups/Reward.h), items with their pictures.
  static void ShowNotificationBonusGeneralList(const std::vector<Reward>& rewards, gk::Transform* pointParent);
  static void ShowNotificationBonusGeneralListString(const std::vector<Reward>& rewards, gk::Transform* pointParent);
  // The same from parallel lists of the codes, for callers that hold them so; ZipRewards pairs them.
  static void ShowNotificationBonusGeneralList(const std::vector<int>& type, const std::vector<int>& typeBonus,
                                               const std::vector<int>& typeInBonus, const std::vector<int>& tier,
                                               const std::vector<int>& number, gk::Transform* pointParent);
  static void ShowNotificationBonusGeneralListString(const std::vector<int>& type, const std::vector<int>& typeBonus,
                                                     const std::vector<int>& typeInBonus,
                                                     const std::vector<int>& tier, const std::vector<int>& number,
                                                     const std::vector<std::string>& nameImage,
                                                     gk::Transform* pointParent);
  // One reward in the list template `name`.
  static void ShowNotificationBonusAll(const std::string& name, const Reward& reward, gk::Transform* pointParent);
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
