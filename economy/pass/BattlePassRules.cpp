/*
 * Keeps the season's numbers in shared records and changes them through static calls. Missions and
 * passes feed AddExp, which turns experience into a level, while BuyOneLevel moves both directly.
 * The level and the pass held then decide which cells FreeCell and PremiumCell report as open. The
 * collect calls mark a record as taken and pay it from the track tables through Pay. The dot calls
 * use the same state checks, so a dot and its collect follow one rule.
 */
#include "economy/pass/BattlePassRules.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/events/EventKeys.h"
#include "state/events/EventManager.h"
#include "state/events/MissionIds.h"

namespace {

using CM = CurrencyManager;
using R = BattlePassRules::Reward;

// Pop-up codes of the rewards.
enum Code { kCoin = 0, kGem = 1, kSoulStone = 2, kMedal = 3, kKey = 4, kRaid = 6, kClass = 8, kItemUpgrade = 10,
            kCraftStone = 13 };

// An index outside the list reads as 0, so callers need no bounds check of their own: FreeCell,
// for one, then sees no reward flag.
int At(const std::vector<int>& v, int i) { return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : 0; }

std::shared_ptr<MissionMain> Mission(int id) { return DataController::GetMissionDailyBattleById(id); }

}  // namespace

const std::array<R, BattlePassRules::kLevels>& BattlePassRules::FreeTrack() {
  static const std::array<R, kLevels> table = [] {
    // Slots not filled here keep code -1, which Pay ignores. FreeCell decides from
    // normalRewardBattlePass and not from this table, so a level flagged 1 there needs an entry
    // here, or collecting it would pay nothing.
    std::array<R, kLevels> t{};
    t[0] = {kRaid, 0, 2};
    t[1] = {kCoin, 0, 1000};
    t[2] = {kClass, 0, 5};
    t[4] = {kGem, 0, 50};
    t[6] = {kItemUpgrade, 0, 10};
    t[7] = {kClass, 1, 5};
    t[9] = {kClass, 2, 5};
    t[11] = {kItemUpgrade, 0, 20};
    t[12] = {kClass, 3, 5};
    t[14] = {kCoin, 0, 5000};
    t[16] = {kClass, 4, 5};
    t[17] = {kRaid, 0, 3};
    t[19] = {kKey, 0, 1};
    t[24] = {kKey, 0, 2};
    return t;
  }();
  return table;
}

const std::array<R, BattlePassRules::kLevels>& BattlePassRules::PremiumTrack() {
  static const std::array<R, kLevels> table = [] {
    // All 25 slots get a reward. The fourth field adds the medals: level 4 pays 2 soul stones and
    // 50 medals.
    std::array<R, kLevels> t{};
    t[0] = {kSoulStone, 0, 4};
    t[1] = {kItemUpgrade, 0, 20};
    t[2] = {kCoin, 0, 3000};
    for (int i : {3, 8, 13}) t[i] = {kGem, 0, 100};
    for (int i : {4, 14, 24}) t[i] = {kSoulStone, 0, 2, true};
    t[5] = {kItemUpgrade, 1, 10};
    for (int i : {6, 11, 16, 21}) t[i] = {kRaid, 0, 4};
    t[7] = {kCoin, 0, 5000};
    t[9] = {kCraftStone, 0, 2, true};
    for (int i : {10, 18, 23}) t[i] = {kKey, 0, 2};
    for (int i : {12, 17}) t[i] = {kCoin, 0, 8000};
    t[15] = {kItemUpgrade, 1, 20};
    t[19] = {kCraftStone, 0, 3, true};
    t[20] = {kItemUpgrade, 2, 5};
    t[22] = {kCoin, 0, 10000};
    return t;
  }();
  return table;
}

std::shared_ptr<BattlePassInfo> BattlePassRules::Info() {
  if (auto info = DataController::GetInfoBattlePass()) return info;
  gk::LogError("Battle pass: no pass record; a new season's record is made");
  // The list is emptied first so that front() is the record just made.
  DataController::ListBattlePassInfo.clear();
  DataController::ListBattlePassInfo.push_back(BattlePassInfo::Create(0, 0, 0));
  return DataController::ListBattlePassInfo.front();
}

int BattlePassRules::Threshold(int level) {
  return At(GameManager::expLevelBattlePass, std::clamp(level, 0, kTopLevel));
}

// Threshold(k) is the experience at which level k is left. With thresholds 100, 250 and 450, an
// experience of 250 gives level 2, because an equal threshold is not above it.
int BattlePassRules::LevelFor(int exp, int from) {
  for (int k = std::max(from, 0); k <= kTopLevel; ++k)
    if (Threshold(k) > exp) return k;
  return kTopLevel;
}

bool BattlePassRules::AddExp(int point) {
  auto info = Info();
  CM::Add(info->expBattlePass, point);
  // Starting the search at the present level keeps it from falling, and one large gain can pass
  // several levels at once.
  const int before = std::clamp(info->levelBattle, 0, kTopLevel);
  const int level = std::max(before, LevelFor(info->expBattlePass, before));
  info->levelBattle = level;
  return level > before;
}

BattlePassRules::BuyLevel BattlePassRules::CanBuyLevel() {
  return Info()->levelBattle > kTopLevel - 1 ? BuyLevel::kTopLevel : BuyLevel::kBought;
}

BattlePassRules::BuyLevel BattlePassRules::BuyOneLevel() {
  if (CanBuyLevel() == BuyLevel::kTopLevel) return BuyLevel::kTopLevel;  // a queued confirm at the top
  if (!CM::checkGem(kLevelPrice)) return BuyLevel::kNoGems;
  auto info = Info();
  // Experience is lifted to the threshold of the level being left, so LevelFor agrees with the new
  // level and the next gain counts on from there. Higher experience is kept.
  info->expBattlePass = std::max(info->expBattlePass, Threshold(info->levelBattle));
  info->levelBattle = std::min(info->levelBattle + 1, kTopLevel);
  return BuyLevel::kBought;
}

bool BattlePassRules::GrantPass(int kind) {
  auto info = Info();
  if (kind != kJunior && kind != kSenior) return false;
  // Any held kind is refused, so a junior holder cannot move to senior within the season.
  if (info->unlockPremium != kNone) {
    gk::LogError("Battle pass: a pass (" + std::to_string(info->unlockPremium) +
                 ") is already held this season; the new one grants nothing");
    return false;
  }
  info->unlockPremium = kind;
  AddExp(kind == kJunior ? kJuniorExp : kSeniorExp);
  return true;
}

BattlePassRules::Cell BattlePassRules::FreeCell(int level) {
  if (level < 0 || level >= kLevels || At(GameManager::normalRewardBattlePass, level) != 1) return Cell::kNone;
  if (Info()->levelBattle < level) return Cell::kNotReached;
  auto reward = DataController::GetInfoRewardByID(level);
  return reward != nullptr && reward->collectNormal != 0 ? Cell::kTaken : Cell::kOpen;
}

BattlePassRules::Cell BattlePassRules::PremiumCell(int level) {
  if (level < 0 || level >= kLevels) return Cell::kNone;
  auto info = Info();
  // The pass is checked before the level, so without one even unreached levels read kLocked.
  if (info->unlockPremium == kNone) return Cell::kLocked;
  if (info->levelBattle < level) return Cell::kNotReached;
  auto reward = DataController::GetInfoRewardByID(level);
  return reward != nullptr && reward->collectPremium != 0 ? Cell::kTaken : Cell::kOpen;
}

bool BattlePassRules::CollectFree(int level, gk::Transform* pointParent) {
  if (FreeCell(level) != Cell::kOpen) return false;
  auto reward = DataController::GetInfoRewardByID(level);
  if (reward == nullptr) return false;
  // Marked before paying, so a second call finds kTaken and stops.
  reward->collectNormal = 1;
  Pay(FreeTrack()[static_cast<size_t>(level)], pointParent);
  return true;
}

bool BattlePassRules::CollectPremium(int level, gk::Transform* pointParent) {
  if (PremiumCell(level) != Cell::kOpen) return false;
  auto reward = DataController::GetInfoRewardByID(level);
  if (reward == nullptr) return false;
  reward->collectPremium = 1;
  Pay(PremiumTrack()[static_cast<size_t>(level)], pointParent);
  return true;
}

void BattlePassRules::Pay(const Reward& r, gk::Transform* pointParent) {
  switch (r.code) {
    case kCoin: CM::Add(GameManager::totalCoin, r.amount); break;
    case kGem: CM::Add(GameManager::totalGem, r.amount); break;
    case kSoulStone: CM::Add(GameManager::totalSoulStone, r.amount); break;
    case kMedal: CM::Add(GameManager::totalMedal, r.amount); break;
    case kKey: CM::Add(GameManager::totalKeySummon, r.amount); break;
    case kRaid: CM::Add(GameManager::totalTicketRaid, r.amount); break;
    case kClass: CM::Add(GameManager::materialClass, r.sub, r.amount, "class material"); break;
    case kItemUpgrade: CM::Add(GameManager::materialItemUpgrade, r.sub, r.amount, "item-upgrade material"); break;
    case kCraftStone: CM::Add(GameManager::totalStoneCraft, r.amount); break;
    // Code -1 leaves here, before any pop-up or medals.
    default: return;
  }
  if (pointParent != nullptr) GameManager::ShowNotificationBonus(r.code, r.sub, 0, r.amount, pointParent);
  if (!r.medals) return;
  CM::Add(GameManager::totalMedal, kMedals);
  if (pointParent == nullptr) return;
  // The medals are already credited; only their pop-up waits half a second. The parent may be gone
  // by then, so the callback holds a Ref and checks it instead of keeping the raw pointer.
  gk::Ref<gk::GameObject> at(pointParent->gameObject());
  gk::Tweens::DelayedCall(kMedalPopupDelay, [at] {
    if (gk::GameObject* go = at.Get()) GameManager::ShowNotificationBonus(kMedalCode, 0, 0, kMedals, &go->transform());
  });
}

bool BattlePassRules::MissionReady(int id) {
  auto m = Mission(id);
  if (m == nullptr || m->starMission > 0 || m->progress < At(GameManager::maxProgressDailyBattle, id)) return false;
  // Missions 5 to 7 and 12 to 14 need the senior pass; the junior one is not enough.
  return !IsSpecial(id) || Info()->unlockPremium == kSenior;
}

bool BattlePassRules::CollectMission(int id) {
  if (!MissionReady(id)) return false;
  Mission(id)->starMission += 1;
  // Missions 0 to 7 each report one step to three counting missions; the weekly ones report
  // nothing.
  if (id < kDailyMissions)
    for (int counted : {PassMissionId::kDailyCollected5, PassMissionId::kDailyCollected10,
                        PassMissionId::kDailyCollected15})
      EventManager::TriggerEvent(EventKeys::kMissionBattlePass, counted, 1);
  AddExp(kMissionExp[static_cast<size_t>(id)]);
  return true;
}

bool BattlePassRules::DotLevels() {
  // Cells above the reached level cannot be open, so the scan ends there; the clamp keeps it
  // inside the 25 cells.
  const int reached = std::min(Info()->levelBattle, kTopLevel);
  for (int level = 0; level <= reached; ++level)
    if (FreeCell(level) == Cell::kOpen || PremiumCell(level) == Cell::kOpen) return true;
  return false;
}

bool BattlePassRules::DotDaily() {
  for (int id = 0; id < kDailyMissions; ++id)
    if (MissionReady(id)) return true;
  return false;
}

bool BattlePassRules::DotWeekly() {
  for (int id = kDailyMissions; id < kMissions; ++id)
    if (MissionReady(id)) return true;
  return false;
}
