/*
 * Binds the newbie rows to their mission records and turns a completed one into an unlocked hero.
 * Start gives every row with a record its mission, which draws it, then slides the board in. A
 * press runs through OnclickReceive, which marks the record taken, reports the collection as an
 * event, unlocks the hero and redraws the sibling rows. The row and the data layer meet in the
 * MissionMain record, where starMission serves as the taken flag.
 */
#include "economy/quests/SystemNewbieQuest.h"

#include "platform/core/Log.h"
#include "platform/i18n/Localization.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/events/EventKeys.h"
#include "state/events/EventManager.h"
#include "state/sound/AudioController.h"

// Gives 0 when there is no mission or its id lies outside the table, which Collectable reads as
// "cannot be collected".
int QuestNewbie::Target() const {
  const auto& t = GameManager::maxProgressNewbieQuest;
  const int id = _Mission != nullptr ? _Mission->idMission : -1;
  return id >= 0 && id < static_cast<int>(t.size()) ? t[static_cast<size_t>(id)] : 0;
}

// The Target() > 0 test matters: without it a mission with no table entry would count as complete
// at progress 0.
bool QuestNewbie::Collectable() const {
  return _Mission != nullptr && _Mission->starMission < 1 && Target() > 0 && _Mission->progress >= Target();
}

void QuestNewbie::SetMissionEvent(std::shared_ptr<MissionMain> mis) {
  _Mission = std::move(mis);
  SetTextAndState();
}

void QuestNewbie::SetTextAndState() {
  if (_Mission == nullptr) return;
  if (gk::Text* t = textDesMission.Get())
    t->text = gk::Localization::Get("Mission/Des_NewbieMission_" + std::to_string(_Mission->idMission));
  const int target = Target();
  if (_Mission->starMission > 0) {
    DrawTaken();
    // A taken newbie row still reads its target over its target.
    if (gk::Text* t = textProgress.Get()) {
      // DrawTaken has just switched this label off, so it has to be switched on again after that
      // call.
      t->gameObject()->SetActive(true);
      t->text = std::to_string(target) + "/" + std::to_string(target);
    }
    return;
  }
  // Kind -1 selects no icon, and the amount 0 goes nowhere because newbie rows are built without a
  // reward label.
  DrawOpen(_Mission->progress, target, -1, 0);
}

void QuestNewbie::OnclickReceive() {
  if (!FirstPressThisFrame() || !Collectable()) return;
  // Raised before the event and the unlock, so whatever runs during them already finds this
  // mission taken and Collectable false.
  _Mission->starMission += 1;
  SetTextAndState();
  EventManager::TriggerEvent(EventKeys::kMissionNewbie, SystemNewbieQuest::kCountMission, 1);
  // The mission id is the index: mission 2 yields {4, 4}, so the tier-1 hero of family 4 and kind
  // 4 is looked up.
  const auto [family, kind] = SystemNewbieQuest::kUnlock[static_cast<size_t>(_Mission->idMission)];
  heroInfo = DataController::GetInfoHeroByType(family, kind, 1);
  if (heroInfo != nullptr) heroInfo->isUnlock = 1;
  else gk::LogError("Newbie quest: no tier-1 hero (" + std::to_string(family) + ", " + std::to_string(kind) + ") to unlock");
  // Mission 5 may have become complete with this collection.
  if (SystemNewbieQuest* panel = _systemQuest.Get())
    for (const auto& row : panel->questNewbie)
      if (QuestNewbie* r = row.Get(); r != nullptr && r != this) r->SetTextAndState();
}

void SystemNewbieQuest::Start() {
  for (int i = 0; i < kRows; ++i) {
    QuestNewbie* row = questNewbie[static_cast<size_t>(i)].Get();
    auto mission = DataController::GetMissionNewbieById(i);
    if (row == nullptr) continue;
    if (mission == nullptr) {
      gk::LogWarning("Newbie quest: mission " + std::to_string(i) + " has no record; its row is hidden");
      row->gameObject()->SetActive(false);
      continue;
    }
    // Set before the row can be pressed, since OnclickReceive reaches the sibling rows through it.
    row->_systemQuest = this;
    row->SetMissionEvent(mission);
  }
  slide_.In(board.Get(), this);
}

void SystemNewbieQuest::OnclickClose() {
  // A second tap during the slide is dropped, so the closing move starts once.
  if (slide_.closing()) return;
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  slide_.Out(board.Get(), this, main_handle());
}
