/*
 * Holds the storage of the shared lists and finds records in them. Nearly every lookup goes
 * through FindFirst, a linear walk comparing key fields, so a record's position does not matter
 * except among duplicates, where the first one wins. The three single-record getters read element
 * 0 instead and log when it is missing. Lookups return the list's own shared record, so a caller's
 * change is seen by every later lookup. The lists must be filled before use; after ResetToDefaults
 * every lookup misses.
 */
#include "state/DataController.h"

#include <string>

#include "platform/core/Log.h"

// These definitions create the one instance of each list declared in the class. A list added to
// the header needs a definition here and a line in ResetToDefaults.
RecordList<StageInfo> DataController::ListStageInfo;
RecordList<HeroStat> DataController::ListHeroStat;
RecordList<DragonStat> DataController::ListDragonStat;
RecordList<ItemInfo> DataController::ListItemInfo;
RecordList<HeroSkill> DataController::ListHeroSkill;
std::shared_ptr<GetDataEnemiesArenaServer> DataController::DataCompetitor;
RecordList<HeroInfo> DataController::ListHeroInfo;
RecordList<ItemController> DataController::ItemBags;
RecordList<ItemsRefresh> DataController::ListItemRefresh;
RecordList<ItemsRefresh> DataController::ListItemRefreshMedal;
RecordList<ItemsRefresh> DataController::ListItemRefreshPVP;
RecordList<MissionMain> DataController::ListMissionSystem;
RecordList<MissionMain> DataController::ListNewbieMission;
RecordList<MissionMain> DataController::ListDailyMission;
RecordList<MissionMain> DataController::ListMissionDaily;
RecordList<MissionMain> DataController::ListDailyBattle;
RecordList<MissionMain> DataController::ListPubMissionFestival;
RecordList<MissionMain> DataController::ListSummonMissionFestival;
RecordList<MissionMain> DataController::ListShopMissionFestival;
RecordList<MissionMain> DataController::ListPubMissionEvent;
RecordList<MissionMain> DataController::ListSpendGemMissionEvent;
RecordList<MissionMain> DataController::ListCollectMaterialMissionEvent;
RecordList<MissionMain> DataController::ListArenaMissionEvent;
RecordList<TalentInfo> DataController::ListTalentInfo;
RecordList<RewardInfo> DataController::ListRewardInfo;
RecordList<RewardStar> DataController::ListRewardStar;
RecordList<BattlePassInfo> DataController::ListBattlePassInfo;
RecordList<FestivalInfo> DataController::ListFestivalInfo;
RecordList<DragonInfo> DataController::ListDragonInfo;
RecordList<VipInfo> DataController::ListVipInfo;

namespace {

// First record (from index 0) for which match() holds; null handles are skipped.
template <class T, class Pred>
std::shared_ptr<T> FindFirst(const RecordList<T>& list, Pred match) {
  // The null test must come first, because match() receives the record itself. The returned handle
  // shares ownership, so the record outlives a later clearing of the list, though changes to it
  // then no longer reach the list.
  for (const auto& r : list)
    if (r && match(*r)) return r;
  return nullptr;
}

// The mission lists share one record type and one key, so the list passed in alone decides which
// kind of mission an id refers to.
std::shared_ptr<MissionMain> FindMission(const RecordList<MissionMain>& list, int id) {
  return FindFirst(list, [id](const MissionMain& m) { return m.idMission == id; });
}

template <class T>
std::shared_ptr<T> Single(const RecordList<T>& list, const char* name) {
  // Tests for an empty list before touching element 0. A null first element also counts as
  // missing, even if a later one is filled. The name serves only the log message.
  if (list.empty() || !list[0]) {
    gk::LogError(std::string(name) + " holds no record");
    return nullptr;
  }
  return list[0];
}

}  // namespace

// Empties definition and player lists alike, so both must be filled again before the lookups can
// find anything. Clearing drops only the lists' own handles; a record still held elsewhere lives
// on, detached from its list.
void DataController::ResetToDefaults() {
  ListStageInfo.clear();
  ListHeroStat.clear();
  ListDragonStat.clear();
  ListItemInfo.clear();
  ListHeroSkill.clear();
  DataCompetitor.reset();
  ListHeroInfo.clear();
  ItemBags.clear();
  ListItemRefresh.clear();
  ListItemRefreshMedal.clear();
  ListItemRefreshPVP.clear();
  ListMissionSystem.clear();
  ListNewbieMission.clear();
  ListDailyMission.clear();
  ListMissionDaily.clear();
  ListDailyBattle.clear();
  ListPubMissionFestival.clear();
  ListSummonMissionFestival.clear();
  ListShopMissionFestival.clear();
  ListPubMissionEvent.clear();
  ListSpendGemMissionEvent.clear();
  ListCollectMaterialMissionEvent.clear();
  ListArenaMissionEvent.clear();
  ListTalentInfo.clear();
  ListRewardInfo.clear();
  ListRewardStar.clear();
  ListBattlePassInfo.clear();
  ListFestivalInfo.clear();
  ListDragonInfo.clear();
  ListVipInfo.clear();
}

// Compares the stage's own id, not its index, so gaps or another order in the list do no harm. A
// miss is silent, as in the other keyed lookups here, and the caller must test for nullptr.
std::shared_ptr<StageInfo> DataController::GetInfoStageByID(int id) {
  return FindFirst(ListStageInfo, [id](const StageInfo& s) { return s.id == id; });
}
std::shared_ptr<MissionMain> DataController::GetMissionDailyBattleById(int id) { return FindMission(ListDailyBattle, id); }
std::shared_ptr<MissionMain> DataController::GetMissionNewbieById(int id) { return FindMission(ListNewbieMission, id); }
std::shared_ptr<MissionMain> DataController::GetMissionSystemByID(int id) { return FindMission(ListMissionSystem, id); }
std::shared_ptr<MissionMain> DataController::GetMissionDailyById(int id) { return FindMission(ListDailyMission, id); }
// This reads ListMissionDaily, while GetMissionDailyById above reads ListDailyMission. The two
// names are easily swapped, and a swap would still compile because both lists hold MissionMain.
std::shared_ptr<MissionMain> DataController::GetMissionPubById(int id) { return FindMission(ListMissionDaily, id); }
std::shared_ptr<MissionMain> DataController::GetMissionPubFestivalByID(int id) {
  return FindMission(ListPubMissionFestival, id);
}
std::shared_ptr<MissionMain> DataController::GetMissionPubEventByID(int id) { return FindMission(ListPubMissionEvent, id); }
std::shared_ptr<MissionMain> DataController::GetMissionSpendGemEventByID(int id) {
  return FindMission(ListSpendGemMissionEvent, id);
}
std::shared_ptr<MissionMain> DataController::GetMissionCollectMaterialEventByID(int id) {
  return FindMission(ListCollectMaterialMissionEvent, id);
}
std::shared_ptr<MissionMain> DataController::GetMissionArenaEventByID(int id) {
  return FindMission(ListArenaMissionEvent, id);
}
std::shared_ptr<MissionMain> DataController::GetMissionSummonFestivalById(int id) {
  return FindMission(ListSummonMissionFestival, id);
}
std::shared_ptr<MissionMain> DataController::GetMissionShopFestivalById(int id) {
  return FindMission(ListShopMissionFestival, id);
}

std::shared_ptr<DragonInfo> DataController::GetInfoDragonByType(int type) {
  return FindFirst(ListDragonInfo, [type](const DragonInfo& d) { return d.type == type; });
}

// Type and star must both match: type 2 with star 3 does not fall back to another star of type 2
// when that record is absent.
std::shared_ptr<DragonStat> DataController::GetStatDragonByType(int type, int star) {
  return FindFirst(ListDragonStat, [=](const DragonStat& d) { return d.type == type && d.star == star; });
}

// All three parts of the key are needed, since a hero of the same class and place in class can
// have a record for each tier.
std::shared_ptr<HeroInfo> DataController::GetInfoHeroByType(int type, int typeInClass, int tier) {
  return FindFirst(ListHeroInfo, [=](const HeroInfo& h) {
    return h.typeClass == type && h.typeInClass == typeInClass && h.tier == tier;
  });
}

// Adds the star to the key of GetInfoHeroByType, so one hero form can have several stat records.
// HeroStat writes its class fields in lower case, unlike HeroInfo.
std::shared_ptr<HeroStat> DataController::GetStatHeroByType(int type, int typeInClass, int tier, int star) {
  return FindFirst(ListHeroStat, [=](const HeroStat& h) {
    return h.typeclass == type && h.typeinclass == typeInClass && h.tier == tier && h.star == star;
  });
}

// The key has no tier or star, so every tier and star of a hero finds the same skill record.
std::shared_ptr<HeroSkill> DataController::GetSkillHeroByType(int type, int typeInClass, int idskill) {
  return FindFirst(ListHeroSkill, [=](const HeroSkill& s) {
    return s.typeclass == type && s.typeinclass == typeInClass && s.idskill == idskill;
  });
}

std::shared_ptr<ItemInfo> DataController::GetInfoItemByType(int type, int classInType, int levelID) {
  return FindFirst(ListItemInfo, [=](const ItemInfo& i) {
    return i.type == type && i.classInType == classInType && i.levelID == levelID;
  });
}

// The number is matched together with the tree, so the same idTalent may occur in several trees.
std::shared_ptr<TalentInfo> DataController::GetInfoTalentByType(int typeTalent, int idTalent) {
  return FindFirst(ListTalentInfo,
                   [=](const TalentInfo& t) { return t.typeTalent == typeTalent && t.idTalent == idTalent; });
}

std::shared_ptr<RewardInfo> DataController::GetInfoRewardByID(int idReward) {
  return FindFirst(ListRewardInfo, [=](const RewardInfo& r) { return r.id == idReward; });
}

// The map number is matched against the record's `id` field.
std::shared_ptr<RewardStar> DataController::GetRewardStarByID(int idMap) {
  return FindFirst(ListRewardStar, [=](const RewardStar& r) { return r.id == idMap; });
}

// The caller must still handle nullptr; Single only adds the log entry.
std::shared_ptr<BattlePassInfo> DataController::GetInfoBattlePass() { return Single(ListBattlePassInfo, "ListBattlePassInfo"); }
std::shared_ptr<FestivalInfo> DataController::GetInfoFestival() { return Single(ListFestivalInfo, "ListFestivalInfo"); }
std::shared_ptr<VipInfo> DataController::GetInfoVip() { return Single(ListVipInfo, "ListVipInfo"); }

int DataController::CheckUnlockTalentInfo(int typeTalent, int idTalent) {
  // Passes the stored number on as it is. A missing node also answers 0, so only the log tells it
  // apart from a node whose isUnlock is 0.
  if (auto t = GetInfoTalentByType(typeTalent, idTalent)) return t->isUnlock;
  gk::LogError("No talent node " + std::to_string(typeTalent) + "/" + std::to_string(idTalent));
  return 0;
}

// Counts items, not free slots, and walks the whole bag on each call. Records with typeClassHero
// -1, 4 and -1 plus a null handle give 2.
int DataController::GetSlotInItem() {
  int count = 0;
  for (const auto& item : ItemBags)
    if (item && item->typeClassHero == -1) ++count;
  return count;
}
