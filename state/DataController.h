#pragma once
// The definition tables read from CSV and the player's record lists, as public static lists that live
// for the whole process. Lookups walk their list from the start and return the first matching live
// record (changing it changes the saved progress), or nullptr on a miss; nothing is cached.
#include <memory>

#include "state/records/BattlePassInfo.h"
#include "state/records/DragonInfo.h"
#include "state/records/DragonStat.h"
#include "state/records/FestivalInfo.h"
#include "state/records/GetDataEnemiesArenaServer.h"
#include "state/records/HeroInfo.h"
#include "state/records/HeroSkill.h"
#include "state/records/HeroStat.h"
#include "state/records/ItemController.h"
#include "state/records/ItemInfo.h"
#include "state/records/ItemsRefresh.h"
#include "state/records/MissionMain.h"
#include "state/records/RecordList.h"
#include "state/records/RewardInfo.h"
#include "state/records/RewardStar.h"
#include "state/records/StageInfo.h"
#include "state/records/TalentInfo.h"
#include "state/records/VipInfo.h"

class DataController {
 public:
  DataController() = delete;

  // Every list empty and no competitor, as at start-up.
  static void ResetToDefaults();

  // [SECTION] Definition lists (rebuilt from the CSV tables at every start; never saved)
  static RecordList<StageInfo> ListStageInfo;
  static RecordList<HeroStat> ListHeroStat;
  static RecordList<DragonStat> ListDragonStat;
  static RecordList<ItemInfo> ListItemInfo;
  static RecordList<HeroSkill> ListHeroSkill;
  // The arena opponent of the moment; null until the arena fetches one. Never saved.
  static std::shared_ptr<GetDataEnemiesArenaServer> DataCompetitor;

  // [SECTION] Player record lists (saved under their own names)
  static RecordList<HeroInfo> ListHeroInfo;          // 62 hero forms
  static RecordList<ItemController> ItemBags;        // every item owned, worn or not
  static RecordList<ItemsRefresh> ListItemRefresh;   // coin shop slots
  static RecordList<ItemsRefresh> ListItemRefreshMedal;
  static RecordList<ItemsRefresh> ListItemRefreshPVP;
  static RecordList<MissionMain> ListMissionSystem;  // achievements, one per id of the table
  static RecordList<MissionMain> ListNewbieMission;  // 6
  static RecordList<MissionMain> ListDailyMission;   // 10 daily quests
  static RecordList<MissionMain> ListMissionDaily;   // 1: the pub task of the moment
  static RecordList<MissionMain> ListDailyBattle;    // 15 battle-pass quests
  static RecordList<MissionMain> ListPubMissionFestival;     // 7
  static RecordList<MissionMain> ListSummonMissionFestival;  // 7
  static RecordList<MissionMain> ListShopMissionFestival;    // 7
  static RecordList<MissionMain> ListPubMissionEvent;              // 4
  static RecordList<MissionMain> ListSpendGemMissionEvent;         // 4
  static RecordList<MissionMain> ListCollectMaterialMissionEvent;  // 4
  static RecordList<MissionMain> ListArenaMissionEvent;            // 4
  static RecordList<TalentInfo> ListTalentInfo;          // 47 nodes
  static RecordList<RewardInfo> ListRewardInfo;          // 25 battle-pass levels
  static RecordList<RewardStar> ListRewardStar;          // 11 maps
  static RecordList<BattlePassInfo> ListBattlePassInfo;  // exactly one
  static RecordList<FestivalInfo> ListFestivalInfo;      // exactly one
  static RecordList<DragonInfo> ListDragonInfo;          // 5, by type
  static RecordList<VipInfo> ListVipInfo;                // exactly one

  // [SECTION] Lookups (first match, live record, nullptr on a miss)
  static std::shared_ptr<StageInfo> GetInfoStageByID(int id);
  static std::shared_ptr<MissionMain> GetMissionDailyBattleById(int id);
  static std::shared_ptr<MissionMain> GetMissionNewbieById(int id);
  static std::shared_ptr<MissionMain> GetMissionSystemByID(int id);
  static std::shared_ptr<MissionMain> GetMissionDailyById(int id);  // ListDailyMission
  static std::shared_ptr<MissionMain> GetMissionPubById(int id);    // ListMissionDaily
  static std::shared_ptr<MissionMain> GetMissionPubFestivalByID(int id);
  static std::shared_ptr<MissionMain> GetMissionPubEventByID(int id);
  static std::shared_ptr<MissionMain> GetMissionSpendGemEventByID(int id);
  static std::shared_ptr<MissionMain> GetMissionCollectMaterialEventByID(int id);
  static std::shared_ptr<MissionMain> GetMissionArenaEventByID(int id);
  static std::shared_ptr<MissionMain> GetMissionSummonFestivalById(int id);
  static std::shared_ptr<MissionMain> GetMissionShopFestivalById(int id);
  static std::shared_ptr<DragonInfo> GetInfoDragonByType(int type);
  static std::shared_ptr<DragonStat> GetStatDragonByType(int type, int star);
  static std::shared_ptr<HeroInfo> GetInfoHeroByType(int type, int typeInClass, int tier);
  static std::shared_ptr<HeroStat> GetStatHeroByType(int type, int typeInClass, int tier, int star);
  static std::shared_ptr<HeroSkill> GetSkillHeroByType(int type, int typeInClass, int idskill);
  static std::shared_ptr<ItemInfo> GetInfoItemByType(int type, int classInType, int levelID);
  static std::shared_ptr<TalentInfo> GetInfoTalentByType(int typeTalent, int idTalent);
  static std::shared_ptr<RewardInfo> GetInfoRewardByID(int idReward);
  static std::shared_ptr<RewardStar> GetRewardStarByID(int idMap);

  // Element 0 of the single-record lists; nullptr (and a logged error) when the list is empty.
  static std::shared_ptr<BattlePassInfo> GetInfoBattlePass();
  static std::shared_ptr<FestivalInfo> GetInfoFestival();
  static std::shared_ptr<VipInfo> GetInfoVip();

  // `isUnlock` of the first node of that tree and number; 0 (and a logged error) when there is none.
  static int CheckUnlockTalentInfo(int typeTalent, int idTalent);
  // Items lying in the bag: records of ItemBags whose typeClassHero is -1.
  static int GetSlotInItem();
};
