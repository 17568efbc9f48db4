/*
 * Turns mission events into progress on the stored mission records. One table pairs each event key
 * with a handler, and OnEnable and OnDisable both walk it, so the two stay in step. Most handlers
 * take a record id from data and an amount from data2; the two festival handlers take the amount
 * from data and give it to a whole list. Awake must run before OnEnable, because it decides
 * whether this object is a duplicate.
 */
#include "economy/AllMissionManager.h"

#include "platform/core/SingleInstance.h"
#include "state/DataController.h"
#include "state/GameManager.h"

gk::Ref<AllMissionManager> AllMissionManager::Instance;

namespace {
using Handler = void (AllMissionManager::*)(const EventParam&);
// A new mission key needs one row in the table below; registering and removing follow from it.
struct KeyHandler {
  const char* key;
  Handler handler;
};
// Registration order is part of the contract: it is the order handlers of one key run in.
const KeyHandler kKeys[] = {
    {EventKeys::kMissionSystem, &AllMissionManager::SystemMission},
    {EventKeys::kMissionNewbie, &AllMissionManager::NewbieMission},
    {EventKeys::kMissionPub, &AllMissionManager::PubMission},
    {EventKeys::kMissionDaily, &AllMissionManager::DailyMission},
    {EventKeys::kMissionBattlePass, &AllMissionManager::BattlePassMission},
    {EventKeys::kMissionPubFestival, &AllMissionManager::PubFestivalMission},
    {EventKeys::kMissionShopFestival, &AllMissionManager::ShopFestivalMission},
    {EventKeys::kMissionPubEvent, &AllMissionManager::PubEventMission},
    {EventKeys::kMissionSpendGem, &AllMissionManager::SpendGemMission},
    {EventKeys::kMissionCollectMaterial, &AllMissionManager::CollectMaterialMission},
    {EventKeys::kMissionArena, &AllMissionManager::ArenaMission},
};

void Add(const std::shared_ptr<MissionMain>& mission, int amount) {
  if (mission != nullptr) mission->progress += amount;  // an id naming no entry is ignored
}
// Entries must not be null here, unlike in Add. An empty list is left as it is.
void AddToAll(RecordList<MissionMain>& list, int amount) {
  for (auto& m : list) m->progress += amount;
}
}  // namespace

void AllMissionManager::Awake() {
  duplicate_ = !gk::KeepSingleInstance(this, Instance);
}

void AllMissionManager::OnEnable() {
  if (duplicate_) return;
  for (const auto& k : kKeys) EventManager::RegisterListener(k.key, this, k.handler);
}

void AllMissionManager::OnDisable() {
  // A duplicate registered nothing, so it has nothing to remove.
  if (duplicate_) return;
  for (const auto& k : kKeys) EventManager::RemoveListener(k.key, this, k.handler);
}

void AllMissionManager::SystemMission(const EventParam& p) {
  Add(DataController::GetMissionSystemByID(p.data.ToInt()), p.data2.ToInt());
}
void AllMissionManager::NewbieMission(const EventParam& p) {
  Add(DataController::GetMissionNewbieById(p.data.ToInt()), p.data2.ToInt());
}
void AllMissionManager::PubMission(const EventParam& p) {
  // Events that arrive below stage 5 are dropped, not kept for later.
  if (GameManager::key_stage < 5) return;
  // The id is compared with today's mission, but the progress goes to record 0. With
  // idMissionDaily at 3, an event with data 3 and data2 2 adds 2 to record 0, and one with data 4
  // adds nothing.
  if (p.data.ToInt() != GameManager::idMissionDaily) return;
  Add(DataController::GetMissionPubById(0), p.data2.ToInt());
}
void AllMissionManager::DailyMission(const EventParam& p) {
  Add(DataController::GetMissionDailyById(p.data.ToInt()), p.data2.ToInt());
}
void AllMissionManager::BattlePassMission(const EventParam& p) {
  Add(DataController::GetMissionDailyBattleById(p.data.ToInt()), p.data2.ToInt());
}
void AllMissionManager::PubFestivalMission(const EventParam& p) {
  AddToAll(DataController::ListPubMissionFestival, p.data.ToInt());
}
void AllMissionManager::ShopFestivalMission(const EventParam& p) {
  AddToAll(DataController::ListShopMissionFestival, p.data.ToInt());
}
void AllMissionManager::PubEventMission(const EventParam& p) {
  Add(DataController::GetMissionPubEventByID(p.data.ToInt()), p.data2.ToInt());
}
void AllMissionManager::SpendGemMission(const EventParam& p) {
  Add(DataController::GetMissionSpendGemEventByID(p.data.ToInt()), p.data2.ToInt());
}
void AllMissionManager::CollectMaterialMission(const EventParam& p) {
  Add(DataController::GetMissionCollectMaterialEventByID(p.data.ToInt()), p.data2.ToInt());
}
void AllMissionManager::ArenaMission(const EventParam& p) {
  Add(DataController::GetMissionArenaEventByID(p.data.ToInt()), p.data2.ToInt());
}
