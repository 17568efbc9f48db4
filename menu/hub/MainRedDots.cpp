// The hub's red dots, each recomputed from the global state by its own operation, and the sync of
// the mission progress that is a plain function of the saved state.
#include <algorithm>

#include "menu/hub/MainController.h"
#include "platform/core/Log.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/events/MissionIds.h"
#include "state/tables/CSVReader.h"

namespace {

// Counts heroes of tier 2 that are unlocked; owning souls for a locked one adds nothing.
// CheckQuestSystem uses the number as mission progress.
int UnlockedTier2Heroes() {
  int n = 0;
  for (const auto& h : DataController::ListHeroInfo) n += h->tier == 2 && h->isUnlock == 1 ? 1 : 0;
  return n;
}

// A row of `list` at position k is ready against targets[k]; a row past the targets never is.
bool AnyReady(const RecordList<MissionMain>& list, const std::vector<int>& targets) {
  // A row is ready while its starMission is below 1 and its progress has reached the target. With
  // targets {1, 5} and progress {0, 5}, the second row makes the result true.
  for (size_t k = 0; k < list.size() && k < targets.size(); ++k)
    if (list[k]->starMission < 1 && list[k]->progress >= targets[k]) return true;
  return false;
}

// The fallback should make the caller's test fail: 0 for an amount owned, INT32_MAX for an amount
// needed. A missing table entry then reads as not affordable instead of reading past the vector.
template <class T>
T At(const std::vector<T>& v, int i, T fallback) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : fallback;
}

// True when a level-up is affordable, when an unlocked hero has the souls for its next star, or
// when a locked one has enough to be unlocked. A hero without a stat row gives false.
bool HeroCanImprove(const HeroInfo& h) {
  auto stat = DataController::GetStatHeroByType(h.typeClass, h.typeInClass, h.tier, h.star);
  if (stat == nullptr) return false;
  const auto& G = GameManager::numberMaterialClass;
  if (h.isUnlock == 1 && h.level >= 0 && h.level <= 11) {
    // The level chooses which level-up material is needed; -1 stands for no entry and fails the
    // test. The class material, this material and the coins must all suffice together.
    const int m = At(GameManager::idMaterialFollowLevel, h.level, -1);
    const bool levelUp = At(GameManager::materialClass, stat->classmaterial, 0) >= At(G, h.level, INT32_MAX) &&
                         m >= 0 && At(GameManager::materialLevelUp, m, 0) >= At(GameManager::numberMaterialLevelUp, m, INT32_MAX) &&
                         GameManager::totalCoin >= At(GameManager::priceCoinUpgrade, h.level, INT32_MAX);
    if (levelUp) return true;
  }
  // Stars 0 to 9 index the soul tables. A hero at star 10 can therefore light the dot only through
  // the level-up test above.
  if (h.star < 0 || h.star > 9) return false;
  const bool named = h.typeClass == 5;
  if (h.isUnlock == 1) {
    const auto& need = named ? GameManager::maxSoulHero : GameManager::maxSoulSoldier;
    // The soul tables hold floats, hence the cast. A missing entry becomes 1e30, which no soul
    // count reaches.
    return static_cast<float>(h.soul) >= At(need, h.star, 1e30f);
  }
  // A locked hero needs 8 souls in typeClass 5 and 5 in the other classes, whatever its star.
  return h.soul >= (named ? 8 : 5);
}

}  // namespace

void MainController::RefreshHub() {
  ++refreshes_;
  SetCounters();
  SetBtnStarterPack();
  SetBtnWeaponPack();
  SetBtnBeginnerPack();
  SetBtnDailyGift();
  SetBtnValueGift();
  SetBtnLuckyWheel();
  SetBtnMonthlyPackage();
  SetPointRedPub();
  SetPointRedQuest();
  SetPointRedNewBieQuest();
  SetPointRedDailyReward();
  SetPointRedHero();
  SetPointRedValueGift();
  SetPointRedLuckyWheel();
  SetPointRedSummon();
  SetPointEvent();
  SetPointRedBattlePass();
}

void MainController::ScreenClosed() {
  // The refresh hides the soul-stone counter in SetPointRedHero, so showing it again has to come
  // after this call.
  RefreshHub();
  // The soul-stone counter belongs to the hero list: shown again while it is still open.
  if (OpenScreenAt(HubPaths::kHero) != nullptr) Show(bgSoulStone, true);
}

// Start runs this before RefreshHub so that the quest dots compare up-to-date progress. It
// overwrites the progress instead of adding to it, so repeating it is harmless.
void MainController::CheckQuestSystem() {
  // Integer division counts only full groups of 12 stages: key_stage 23 gives 1 and 24 gives 2.
  if (auto m = DataController::GetMissionSystemByID(SystemMissionId::kMapsCleared)) m->progress = GameManager::key_stage / 12;
  if (auto m = DataController::GetMissionSystemByID(SystemMissionId::kStageStars)) {
    int stars = 0;
    for (int s : GameManager::key_star) stars += s;
    m->progress = stars;
  }
  const int tier2 = UnlockedTier2Heroes();
  if (auto m = DataController::GetMissionSystemByID(SystemMissionId::kTier2Unlocked)) m->progress = tier2;
  if (auto m = DataController::GetMissionNewbieById(NewbieMissionId::kEndlessWave)) m->progress = GameManager::key_endless;
  // Every festival summon row receives the same tier 2 count; the rows differ in the targets they
  // are later measured against.
  for (int id = 0; id < static_cast<int>(DataController::ListSummonMissionFestival.size()); ++id)
    if (auto m = DataController::GetMissionSummonFestivalById(id)) m->progress = tier2;
}

void MainController::SetPointRedPub() {
  bool on = false;
  const int id = GameManager::idMissionDaily;
  // The id indexes the target table below, so a bad saved value is logged and the dot goes off.
  // With a valid id, all daily rows are measured against that one target.
  if (id < 0 || id >= static_cast<int>(GameManager::maxprogressPub.size())) {
    gk::LogError("Hub: saved pub task " + std::to_string(id) + " is outside the pub table; no pub dot");
  } else {
    for (const auto& m : DataController::ListMissionDaily)
      on = on || (m->starMission <= 7 && m->progress >= GameManager::maxprogressPub[id]);
  }
  Show(pointRedPub, on);
}

void MainController::SetPointRedQuest() {
  bool on = false;
  for (const auto& record : DataController::ListMissionSystem) {
    const auto& rows = CSVReader::dataMission;
    // The number of table rows with this id is the number of steps in the mission. With 3 rows, a
    // starMission of 1 looks up the row with star 1, while 3 means the mission is finished and is
    // skipped.
    const auto stars = std::ranges::count_if(rows, [&](const DataMission& r) { return r.id == record->idMission; });
    if (record->starMission >= stars) continue;
    auto row = std::ranges::find_if(
        rows, [&](const DataMission& r) { return r.id == record->idMission && r.star == record->starMission; });
    if (row != rows.end() && record->progress >= row->maxprogress) {
      on = true;
      break;
    }
  }
  // Daily missions matter only if no system mission lit the dot. They are paired with their table
  // rows by position, not by id.
  if (!on) {
    const auto& rows = CSVReader::dataMissionDaily;
    const auto& list = DataController::ListDailyMission;
    for (size_t k = 0; k < list.size() && k < rows.size() && !on; ++k)
      on = Ready(list[k]->starMission, list[k]->progress, rows[k].maxprogress);
  }
  Show(pointRedQuest, on);
}

void MainController::SetPointRedNewBieQuest() {
  const auto& list = DataController::ListNewbieMission;
  Show(pointRedNewbieQuest, AnyReady(list, GameManager::maxProgressNewbieQuest));
  // Hides the button once every row has starMission above 0. An empty list also passes all_of and
  // hides it.
  if (std::ranges::all_of(list, [](const auto& m) { return m->starMission > 0; })) Show(btnNewbieQuest, false);
}

void MainController::SetPointRedDailyReward() {
  Show(pointRedDailyReward, std::ranges::find(GameManager::bonusDailyRewards, 1) != GameManager::bonusDailyRewards.end());
}

void MainController::SetPointRedHero() {
  // Hidden on every refresh, even when the hero list is open; ScreenClosed restores it in that
  // case.
  Show(bgSoulStone, false);
  bool on = false;
  for (const auto& h : DataController::ListHeroInfo) {
    // Tier 1 heroes are left out of this dot, even if one could be improved.
    if (h->tier == 1) continue;
    if (HeroCanImprove(*h)) {
      on = true;
      break;
    }
  }
  Show(pointRedHero, on);
}

void MainController::SetPointRedValueGift() {
  bool on = std::ranges::find(GameManager::bonusValueGift, 1) != GameManager::bonusValueGift.end();
  // A festival row counts once its day has come (position k on festival day k + 1).
  const std::pair<const RecordList<MissionMain>*, const std::vector<int>*> festivals[] = {
      {&DataController::ListPubMissionFestival, &GameManager::maxProgressPubFestivalQuest},
      {&DataController::ListShopMissionFestival, &GameManager::maxProgressShopFestivalQuest},
      {&DataController::ListSummonMissionFestival, &GameManager::maxProgressSummonFestivalQuest}};
  for (auto [list, targets] : festivals) {
    // The loop stops at the shorter of the two lists or once the dot is on. Position 2 counts only
    // from saveDayFestival 3, so a row finished early stays quiet until then.
    for (size_t k = 0; k < list->size() && k < targets->size() && !on; ++k)
      on = Ready((*list)[k]->starMission, (*list)[k]->progress, (*targets)[k]) &&
           static_cast<int>(k) + 1 <= GameManager::saveDayFestival;
  }
  Show(pointRedValueGift, on);
}

void MainController::SetPointRedLuckyWheel() { Show(pointRedLuckyWheel, GameManager::totalTicketLuckyWheel > 0); }

void MainController::SetPointRedSummon() {
  const bool freeSummon = std::ranges::any_of(GameManager::key_freeSummon, [](int n) { return n > 0; });
  // Both conditions are needed: a free summon left over does not light the dot while the talent
  // check gives anything but 1.
  Show(pointRedSummon, DataController::CheckUnlockTalentInfo(0, 2) == 1 && freeSummon);
}

void MainController::SetPointEvent() {
  Show(pointRedEvent, AnyReady(DataController::ListPubMissionEvent, GameManager::maxProgressPubEvent) ||
                          AnyReady(DataController::ListSpendGemMissionEvent, GameManager::maxProgressSpendingGems) ||
                          AnyReady(DataController::ListCollectMaterialMissionEvent, GameManager::maxProgressCollectMaterial) ||
                          AnyReady(DataController::ListArenaMissionEvent, GameManager::maxProgressArenaEvent));
}

void MainController::SetPointRedBattlePass() {
  bool on = false;
  auto pass = DataController::GetInfoBattlePass();
  if (pass != nullptr) {
    // Rewards are checked from id 0 up to and including the reached level, so level 0 already
    // covers reward 0. The normal reward counts only where its table holds 1; the premium one
    // needs unlockPremium of at least 1 and no table entry.
    for (int id = 0; id < static_cast<int>(DataController::ListRewardInfo.size()) && id <= pass->levelBattle && !on; ++id) {
      auto reward = DataController::GetInfoRewardByID(id);
      if (reward == nullptr) continue;
      on = (At(GameManager::normalRewardBattlePass, id, 0) == 1 && reward->collectNormal == 0) ||
           (pass->unlockPremium >= 1 && reward->collectPremium == 0);
    }
    // The daily battle missions light the dot only at unlockPremium 2; at 1 the rewards above are
    // all that counts.
    if (!on && pass->unlockPremium == 2) on = AnyReady(DataController::ListDailyBattle, GameManager::maxProgressDailyBattle);
  }
  Show(pointRedBattlePass, on);
}
