/*
 * Runs the tavern's chain of daily tasks and the chests earned by finishing them. The pub record
 * holds the count of finished tasks in starMission and the current task's progress; GameManager
 * holds the task kind and the flags of taken chests. Collecting a task pays gems, draws the next
 * kind and redraws everything. A chest tap only opens the dialog; payment goes through PayChest,
 * either at once for the plain take or from WatchVideoSuccess for the doubled one. idCollect and
 * videoFor_ tie a payment to the open dialog, and -1 in either means none.
 */
#include "economy/pub/SystemPub.h"

#include <algorithm>

#include "economy/ads/AdsVideoController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Widgets.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/events/EventKeys.h"
#include "state/events/EventManager.h"
#include "state/sound/AudioController.h"

namespace {

void Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

bool ValidChest(int id) { return id >= 0 && id < SystemPub::kChests; }

}  // namespace

// [SECTION] Rules

int SystemPub::TasksToday() {
  auto m = DataController::GetMissionPubById(0);
  // The clamp keeps a stored count outside the day's range from upsetting the title, the chests
  // and the bar.
  return m != nullptr ? std::clamp(m->starMission, 0, kTasksPerDay) : 0;
}

int SystemPub::Target() {
  const int kind = GameManager::idMissionDaily;
  const auto& t = GameManager::maxprogressPub;
  if (kind < 0 || kind >= static_cast<int>(t.size())) {
    gk::LogError("Pub: task kind " + std::to_string(kind) + " is outside the table");
    // Callers take 0 as no task: SetTask hides the button and OnclickReceive stops, so a bad kind
    // can't be collected as already reached.
    return 0;
  }
  return t[static_cast<size_t>(kind)];
}

bool SystemPub::Taken(int chest) const {
  const auto& flags = GameManager::bonusDailyMission;
  // A flag list shorter than the chest's index counts as not taken; PayChest lengthens the list
  // before it writes.
  return ValidChest(chest) && static_cast<size_t>(chest) < flags.size() && flags[static_cast<size_t>(chest)] == 1;
}

bool SystemPub::Earned(int chest) const {
  return ValidChest(chest) && TasksToday() >= maxBonusDailyMission[static_cast<size_t>(chest)];
}

// [SECTION] Drawing

void SystemPub::Start() {
  missionMain = DataController::GetMissionPubById(0);
  if (missionMain == nullptr) {
    // The list holds one record from the first start on; a list without it starts today's chain anew.
    gk::LogWarning("Pub: no pub task record; a new one starts today's chain");
    missionMain = MissionMain::Create(0, 0, 0, 0);
    // The new record goes into the shared list as well, because TasksToday looks it up through
    // DataController and not through missionMain.
    DataController::ListMissionDaily.push_back(missionMain);
  }
  Show(systemCollect, false);
  SetDraw();
}

void SystemPub::SetDraw() {
  SetTitle();
  if (gk::Text* t = textDesMission.Get())
    t->text = gk::Localization::Get("Mission/Des_PubMission_" + std::to_string(GameManager::idMissionDaily));
  SetTask();
  SetChests();
}

// Shows the task being worked on, not the number finished: after 2 tasks the title says 3, and
// after the last one it stays at kTasksPerDay.
void SystemPub::SetTitle() {
  if (gk::Text* t = textTitle.Get())
    t->text = gk::Localization::Get("UIText/Main_Button_PubQuest") + " (" +
              std::to_string(std::min(TasksToday() + 1, kTasksPerDay)) + "/" + std::to_string(kTasksPerDay) + ")";
}

void SystemPub::SetTask() {
  const int target = Target();
  const int progress = missionMain != nullptr ? missionMain->progress : 0;
  gk::Text* text = textProgress.Get();
  gk::Image* bar = clipProgress.Get();
  // With the day's chain finished or no valid target, the bar is drawn full, and the count and the
  // button are hidden.
  if (missionMain == nullptr || missionMain->starMission >= kTasksPerDay || target <= 0) {
    Show(btnReceive, false);
    if (bar != nullptr) bar->fillAmount = 1.0f;
    if (text != nullptr) text->gameObject()->SetActive(false);
    return;
  }
  const bool reached = progress >= target;
  Show(btnReceive, reached);
  // Progress 3 of 4 fills 0.75, 6 of 4 is held at full, and a negative value counts as 0. The text
  // below follows the same limits.
  if (bar != nullptr) bar->fillAmount = reached ? 1.0f : static_cast<float>(std::max(progress, 0)) / static_cast<float>(target);
  if (text != nullptr) {
    text->gameObject()->SetActive(true);
    text->text = std::to_string(reached ? target : std::max(progress, 0)) + "/" + std::to_string(target);
  }
}

void SystemPub::SetChests() {
  for (int i = 0; i < kChests; ++i) {
    const size_t k = static_cast<size_t>(i);
    gk::Image* chest = bonusDailyMission[k].Get();
    const bool taken = Taken(i), earned = Earned(i);
    if (chest != nullptr) {
      chest->material = taken ? materialGray : nullptr;
      // A taken chest keeps full colour under its gray material; only one not yet earned is
      // dimmed.
      chest->color = taken || earned ? gk::Color{1, 1, 1, 1} : gk::Color{0.75f, 0.75f, 0.75f, 1};
      if (auto* b = chest->GetComponent<gk::Button>()) b->interactable = earned && !taken;
    }
    Show(lightBonus[k], earned && !taken);
  }
  // Each finished task adds an eighth of the bar, so 3 tasks fill 0.375. The factor is written out
  // here and doesn't follow kTasksPerDay.
  if (gk::Image* bar = clipBonusDailyMission.Get()) bar->fillAmount = static_cast<float>(TasksToday()) * 0.125f;
}

// [SECTION] The task

void SystemPub::OnclickReceive() {
  // Checked again: a queued tap after the task was finished finds the next one open.
  if (closing_ || missionMain == nullptr || missionMain->starMission >= kTasksPerDay) return;
  const int target = Target();
  if (target <= 0 || missionMain->progress < target) return;
  Click();
  CurrencyManager::AddGem(kTaskGems);
  // The kind may change only after the old target has been checked above. Progress then goes back
  // to 0, so that work on the old task doesn't count towards the new one.
  GameManager::idMissionDaily = gk::Random::Range(0, kKinds);
  missionMain->starMission += 1;
  missionMain->progress = 0;
  missionMain->receive = 0;
  SetDraw();
  EventManager::TriggerEvent(EventKeys::kMissionPubFestival, 1);
  for (int id = 0; id < 4; ++id) EventManager::TriggerEvent(EventKeys::kMissionPubEvent, id, 1);
}

// [SECTION] Chests

void SystemPub::OnclickReceiveBonusChest(int id) {
  if (closing_ || !ValidChest(id) || !Earned(id) || Taken(id)) return;
  idCollect = id;
  // Drops a video request left from an earlier dialog, so its late reward can't pay for this
  // chest.
  videoFor_ = -1;
  const size_t k = static_cast<size_t>(id);
  if (gk::Image* img = imgChest.Get()) img->SetSprite(spriteChest[k]);
  // Chest 3 pays gems and the others coins. PayChest makes the same test, so the two must change
  // together.
  if (gk::Image* img = imgCoinGem.Get()) img->SetSprite(spriteGemcoin[id == 3 ? 1 : 0]);
  if (gk::Text* t = textBonus.Get()) t->text = std::to_string(number[k]);
  Show(systemCollect, true);
}

void SystemPub::OnclickCollectNormal() {
  // HideDialog resets idCollect to -1, so a second tap pays nothing.
  if (idCollect < 0) return;
  Click();
  PayChest(idCollect, 1);
  HideDialog();
}

void SystemPub::OnclickCollectDouble() {
  if (idCollect < 0 || Taken(idCollect)) return;
  Click();
  // Set before the video is asked for, so a reward that arrives during the call already finds its
  // chest. The dialog stays open and nothing is paid yet.
  videoFor_ = idCollect;
  gk::Transform* parent = PointParent() != nullptr ? PointParent() : &transform();
  AdsVideoController::ShowAdsPub(parent, this);
}

// If the plain take is used while a video is pending, HideDialog has set both ids to -1 and the
// reward is turned away here.
void SystemPub::WatchVideoSuccess() {
  // Only the chest whose dialog asked, while that dialog is still open.
  if (videoFor_ < 0 || videoFor_ != idCollect) {
    gk::LogWarning("Pub: a chest video reward with no chest waiting for it; nothing paid");
    return;
  }
  PayChest(videoFor_, 2);
  HideDialog();
}

void SystemPub::PayChest(int chest, int factor) {
  // Both ways of taking a chest meet here, so this check holds each chest to one payment.
  if (!Earned(chest) || Taken(chest)) {
    gk::LogWarning("Pub: chest " + std::to_string(chest) + " is not there to take; nothing paid");
    return;
  }
  auto& flags = GameManager::bonusDailyMission;
  if (flags.size() < kChests) flags.resize(kChests, 0);
  // Marked as taken before the currency is added, so anything that the payment sets off already
  // sees the chest as gone. With factor 2, a number of 50 pays 100.
  flags[static_cast<size_t>(chest)] = 1;
  const int amount = number[static_cast<size_t>(chest)] * factor;
  const bool gems = chest == 3;
  if (gems) CurrencyManager::AddGem(amount);
  else CurrencyManager::AddCoin(amount);
  gk::Transform* parent = PointParent() != nullptr ? PointParent() : &transform();
  GameManager::ShowNotificationBonus(gems ? 1 : 0, 0, 0, amount, parent);
  SetChests();
}

void SystemPub::HideDialog() {
  idCollect = -1;
  videoFor_ = -1;
  Show(systemCollect, false);
}

void SystemPub::OnclickClose() {
  if (closing_) return;
  // Blocks further task and chest taps on this screen, while HideDialog clears the ids so that the
  // collect buttons and a late video reward find no chest.
  closing_ = true;
  HideDialog();
  gk::Destroy(gameObject());
}
