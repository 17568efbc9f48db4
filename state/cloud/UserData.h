#pragma once
// The cloud-save snapshot: every saved GameManager static (except the account id and name, which
// travel as form fields of their own) and every player record list of DataController, as one JSON
// object whose members are the fields below in this order. Lists are plain arrays here, not the
// {"Items":[...]} wrapping of the preferences store.
//
//   UserData now = UserData::CreateUserInfo();        // the running state
//   std::string json = now.ToJson();                  // compact, for the upload
//   std::string why;
//   if (auto d = UserData::FromDownload(text, &why))  // parsed and checked whole
//     UserData::ParseUserData(*d);                    // into the running state, in one frame
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "state/records/BattlePassInfo.h"
#include "state/records/DragonInfo.h"
#include "state/records/FestivalInfo.h"
#include "state/records/HeroInfo.h"
#include "state/records/ItemController.h"
#include "state/records/ItemsRefresh.h"
#include "state/records/MissionMain.h"
#include "state/records/RecordList.h"
#include "state/records/RewardInfo.h"
#include "state/records/RewardStar.h"
#include "state/records/TalentInfo.h"
#include "state/records/VipInfo.h"

namespace simdjson::dom {
class element;
}  // namespace simdjson::dom

// The snapshot's members in key order: GM(type, name) mirrors GameManager::name, DC(type, name)
// mirrors DataController::name.
#define GK_USERDATA_FIELDS(GM, DC)                                                                   \
  GM(int, key_sound) GM(int, key_music) GM(int, key_rate) GM(int, key_stage) GM(int, key_language)  \
  GM(int, key_endless) GM(int, key_fixError) GM(int, totalKeySummon) GM(int, totalCoin)              \
  GM(int, totalGem) GM(int, totalMedal) GM(int, totalBookSkills) GM(int, totalSoulStone)             \
  GM(int, totalTicketLuckyWheel) GM(int, totalPointTalent) GM(int, totalTicketRaid)                  \
  GM(int, totalEnergy) GM(int, totalStoneCraft) GM(int, totalCoinPVP) GM(int, tutorial)              \
  GM(int, countListItem) GM(int, turnEndless) GM(int, idMissionDaily) GM(int, checkItemRefresh)      \
  GM(int, saveDay) GM(int, saveDayFestival) GM(int, collectFanpage) GM(int, collectGroup)            \
  GM(int, countDailyReward) GM(int, dayCollectDailyReward) GM(int, isFirstPurchase)                  \
  GM(int, saveTimeMonthlyPackage) GM(int, starterPack) GM(int, beginnerPack) GM(int, weaponPack)     \
  GM(int, limitBuyEnergy) GM(int, idSessionEndless) GM(int, isLogin) GM(int, idDragonBattle)         \
  GM(int, avatar) GM(int, turnWatchLuckyWheel)                                                       \
  GM(float, saveDayMonthlyPackage) GM(float, saveDayValueGift) GM(float, saveCashSpend)              \
  GM(std::vector<int>, newFeature) GM(std::vector<int>, giftCollect)                                 \
  GM(std::vector<int>, key_firstPurchaseGem) GM(std::vector<int>, toolGame)                          \
  GM(std::vector<int>, tipGame) GM(std::vector<int>, materialItemUpgrade)                            \
  GM(std::vector<int>, materialClass) GM(std::vector<int>, materialLevelUp)                          \
  GM(std::vector<int>, bonusDailyMission) GM(std::vector<int>, bonusDailyRewards)                    \
  GM(std::vector<int>, bonusValueGift) GM(std::vector<int>, key_packageHeroes)                       \
  GM(std::vector<int>, key_freeSummon) GM(std::vector<int>, pieceEquipment)                          \
  GM(std::vector<int>, promotionFeature) GM(std::vector<int>, bonusGiftcode)                         \
  GM(std::vector<int>, key_star) GM(std::vector<int>, key_starHard) GM(std::vector<int>, key_OpenHard) \
  GM(std::vector<int>, idHeroesBattleArena1) GM(std::vector<int>, idHeroesBattleArena2)              \
  GM(std::vector<int>, idHeroesBattleArena3)                                                         \
  GM(std::string, saveTimeRefresh) GM(std::string, saveTimeCooldownEnergy)                           \
  GM(std::string, saveTimeBattlePass) GM(std::string, saveTimeEndless)                               \
  GM(std::string, saveTimeStarterPack) GM(std::string, saveTimeWeaponPack)                           \
  GM(std::string, saveTimeSaveLoad) GM(std::string, nickName) GM(std::string, saveTimeEventMonthly)  \
  DC(RecordList<HeroInfo>, ListHeroInfo) DC(RecordList<ItemController>, ItemBags)                    \
  DC(RecordList<ItemsRefresh>, ListItemRefresh) DC(RecordList<ItemsRefresh>, ListItemRefreshMedal)   \
  DC(RecordList<ItemsRefresh>, ListItemRefreshPVP) DC(RecordList<MissionMain>, ListMissionSystem)    \
  DC(RecordList<MissionMain>, ListNewbieMission) DC(RecordList<MissionMain>, ListDailyMission)       \
  DC(RecordList<MissionMain>, ListMissionDaily) DC(RecordList<MissionMain>, ListPubMissionFestival)  \
  DC(RecordList<MissionMain>, ListSummonMissionFestival)                                             \
  DC(RecordList<MissionMain>, ListShopMissionFestival) DC(RecordList<MissionMain>, ListDailyBattle)  \
  DC(RecordList<MissionMain>, ListPubMissionEvent) DC(RecordList<MissionMain>, ListSpendGemMissionEvent) \
  DC(RecordList<MissionMain>, ListCollectMaterialMissionEvent)                                       \
  DC(RecordList<MissionMain>, ListArenaMissionEvent) DC(RecordList<TalentInfo>, ListTalentInfo)      \
  DC(RecordList<RewardInfo>, ListRewardInfo) DC(RecordList<RewardStar>, ListRewardStar)              \
  DC(RecordList<BattlePassInfo>, ListBattlePassInfo) DC(RecordList<FestivalInfo>, ListFestivalInfo)  \
  DC(RecordList<DragonInfo>, ListDragonInfo) DC(RecordList<VipInfo>, ListVipInfo)

struct UserData {
#define GK_USERDATA_MEMBER(type, name) type name{};
  GK_USERDATA_FIELDS(GK_USERDATA_MEMBER, GK_USERDATA_MEMBER)
#undef GK_USERDATA_MEMBER

  // A snapshot of the running state. Lists share their records with the running state: turn it
  // into text in the same frame.
  static UserData CreateUserInfo();

  // Puts a checked snapshot into the running state (GameManager statics and DataController lists
  // of the same names). The six lengthened arrays keep the held tail past the downloaded length;
  // the arena teams and the seven guarded lists keep the held value when the snapshot has none.
  // userId and userName are not touched. Nothing is saved here.
  static void ParseUserData(const UserData& data);

  // arrayTrust lengthened: `array` itself when at least as long, else array's elements followed by
  // arrayTrust's from array's length on. A longer downloaded array is never cut.
  static std::vector<int> FixIntArrayAfterUpdate(const std::vector<int>& arrayTrust, const std::vector<int>& array);

  std::string ToJson() const;  // compact

  // Reads a snapshot object for display: members that are absent (or null) keep the running
  // state's value. None (reason in *error) when it is not an object, or a member of its own or
  // one of its lists has the wrong kind. Inside the lists, a record or member that cannot be read
  // takes its default, with a warning naming the list, the record and the member.
  static std::optional<UserData> FromJson(const simdjson::dom::element& j, std::string* error = nullptr);
  static std::optional<UserData> FromJson(std::string_view text, std::string* error = nullptr);

  // FromJson, then the checks that make it safe to apply: the id-keyed player lists hold their
  // records with each id at its position, record arrays and GameManager arrays come up to the
  // lengths the game indexes, indexes (stage, language, pub mission, dragon, endless period, daily
  // reward day, arena heroes, hero and item kinds) are in range and time stamps parse. Arrays that
  // are short are padded (from the running state's tail, or -1 for the arena teams); anything else
  // wrong refuses the whole snapshot. *checksFailed tells a snapshot that read but failed the
  // checks from one that did not read.
  static std::optional<UserData> FromDownload(const simdjson::dom::element& j, std::string* error = nullptr,
                                              bool* checksFailed = nullptr);
  static std::optional<UserData> FromDownload(std::string_view text, std::string* error = nullptr);
};

void to_json(nlohmann::ordered_json& j, const UserData& r);
