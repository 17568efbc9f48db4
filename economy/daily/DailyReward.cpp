/*
 * Shows the twenty daily boxes and pays the one the player picks. A press goes through Ask, which
 * stores the box and its table and opens a question; the answer sets the factor heso to 1, or to 2
 * after a video, and both ways end in Collect. Collect marks the box in
 * GameManager::bonusDailyRewards, pays it, shows the pop-up and redraws through SetBoxes. In that
 * shared list 1 is an open box and 2 a taken one.
 */
#include "economy/daily/DailyReward.h"

#include <algorithm>

#include "economy/ads/AdsVideoController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/RectTransform.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/records/HeroInfo.h"
#include "state/sound/AudioController.h"

using G = DailyReward::Grant;

// Index 0 is day 1. The fields are grant, amount, kind, inClass and tier: {HeroSouls, 5, 5, 0, 2}
// gives 5 souls to hero 5_0_2. Unlock has amount 0 because it pays no count.
const std::array<DailyReward::Box, DailyReward::kBoxes> DailyReward::kFirstCycle = {{
    {G::Gems, 200},          {G::LevelUp, 5, 0},       {G::Books, 1},  {G::Coins, 2000},
    {G::HeroSouls, 5, 5, 0, 2}, {G::Gems, 300},        {G::LevelUp, 5, 1}, {G::Books, 1},
    {G::Coins, 5000},        {G::Unlock, 0, 3, 3, 1},  {G::Gems, 400}, {G::LevelUp, 5, 2},
    {G::Books, 1},           {G::Coins, 10000},        {G::UnlockOrSouls, 5, 3, 2, 2}, {G::Gems, 500},
    {G::LevelUp, 5, 3},      {G::Books, 2},            {G::Coins, 15000}, {G::UnlockOrSouls, 5, 3, 0, 2},
}};

// No hero grants here, so paying from this table needs no hero record.
const std::array<DailyReward::Box, DailyReward::kBoxes> DailyReward::kLaterCycle = {{
    {G::Gems, 50},  {G::Coins, 2000},  {G::Gems, 100}, {G::ItemUpgrade, 10, 0}, {G::Talent, 2},
    {G::Gems, 50},  {G::Coins, 4000},  {G::Gems, 150}, {G::ItemUpgrade, 10, 1}, {G::Talent, 3},
    {G::Gems, 50},  {G::Coins, 7000},  {G::Gems, 200}, {G::ItemUpgrade, 2, 2},  {G::Talent, 4},
    {G::Gems, 50},  {G::Coins, 10000}, {G::Gems, 250}, {G::ItemUpgrade, 5, 2},  {G::Talent, 5},
}};

namespace {

void Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

// Resizing keeps the saved states, fills new entries with 0 and cuts a longer list, so callers may
// index 0 to 19 without a check.
std::vector<int>& Boxes() {
  auto& boxes = GameManager::bonusDailyRewards;
  if (boxes.size() != DailyReward::kBoxes) boxes.resize(DailyReward::kBoxes, 0);
  return boxes;
}

// May return null, so callers test it before they touch the record; their pop-up values are
// returned either way.
std::shared_ptr<HeroInfo> Hero(const DailyReward::Box& b) {
  auto hero = DataController::GetInfoHeroByType(b.kind, b.inClass, b.tier);
  if (hero == nullptr)
    gk::LogError("DailyReward: no hero record " + std::to_string(b.kind) + "_" + std::to_string(b.inClass) + "_" +
                 std::to_string(b.tier) + "; the box grants nothing for it");
  return hero;
}

// Grants one box; returns the pop-up (type, id, idInType, count).
std::array<int, 4> Pay(const DailyReward::Box& b, int h) {
  // Multiplied in 64 bits and clamped afterwards, so a large amount cannot overflow int first.
  const int n = CurrencyManager::Clamp(int64_t{b.amount} * h);
  switch (b.grant) {
    case G::Gems: CurrencyManager::AddGem(n); return {1, 0, 0, n};
    case G::Coins: CurrencyManager::AddCoin(n); return {0, 0, 0, n};
    case G::LevelUp: CurrencyManager::AddAt(GameManager::materialLevelUp, b.kind, n); return {9, b.kind, 0, n};
    case G::ItemUpgrade: CurrencyManager::AddAt(GameManager::materialItemUpgrade, b.kind, n); return {10, b.kind, 0, n};
    case G::Books: CurrencyManager::Add(GameManager::totalBookSkills, n); return {12, 0, 0, n};
    case G::Talent: CurrencyManager::Add(GameManager::totalPointTalent, n); return {7, 0, 0, n};
    case G::HeroSouls:
      if (auto hero = Hero(b)) CurrencyManager::Add(hero->soul, n);
      return {20, b.kind, b.inClass, n};
    case G::Unlock:  // the video doubles nothing here
      if (auto hero = Hero(b)) hero->isUnlock = 1;
      return {22, b.kind, b.inClass, 0};
    // For {UnlockOrSouls, 5, 3, 2, 2} an already unlocked hero gets 5 souls, or 10 with the video.
    // A locked one is unlocked, and the video adds the plain 5 souls, since an unlock cannot be
    // doubled.
    case G::UnlockOrSouls: {
      auto hero = Hero(b);
      if (hero != nullptr && hero->isUnlock == 1) {
        CurrencyManager::Add(hero->soul, n);
        return {20, b.kind, b.inClass, n};
      }
      if (hero != nullptr) {
        hero->isUnlock = 1;
        if (h == 2) CurrencyManager::Add(hero->soul, b.amount);
      }
      return {21, b.kind, b.inClass, 0};
    }
  }
  return {0, 0, 0, 0};
}

}  // namespace

void DailyReward::Start() {
  slide_.In(board.Get(), this);
  SetBoxes();
}

void DailyReward::SetBoxes() {
  auto& boxes = Boxes();
  idDay = GameManager::dayCollectDailyReward;
  if (gk::GameObject* mark = selected.Get()) {
    // A day outside 0 to 19, such as the initial -1, or a missing box hides the mark instead of
    // indexing past the array.
    const bool on = idDay >= 0 && idDay < kBoxes && boxBonus[static_cast<size_t>(idDay)];
    mark->SetActive(on);
    if (on) {
      // The mark is moved under today's box, then its scale and position are reset so that it sits
      // on that box wherever it was before.
      mark->transform().SetParent(&boxBonus[static_cast<size_t>(idDay)]->transform(), false);
      mark->transform().localScale = {1, 1, 1};
      if (auto* rt = mark->GetComponent<gk::RectTransform>()) rt->SetAnchoredPosition({0, 0});
    }
  }
  for (size_t i = 0; i < kBoxes; ++i) {
    const int state = boxes[i];
    Show(ticked[i], state == 2);
    if (gk::Image* img = boxBonus[i].Get()) {
      img->color = state == 2 ? gk::Color(0.5f, 0.5f, 0.5f, 1) : gk::Color::white();
      img->material = nullptr;
    }
    // Only an open box can be pressed; Collect checks the state again, because a video's reward
    // arrives without a press.
    if (gk::Button* b = boxButton[i].Get()) b->interactable = state == 1;
    if (gk::Text* t = textDay[i].Get()) t->text = gk::Localization::Get("UIText/Main_UI_Day2") + " " + std::to_string(i + 1);
  }
}

// Counts taken boxes as well as open ones: states 2, 2, 1 and then zeros give 3.
int DailyReward::checkNumberBox() {
  const auto& boxes = Boxes();
  return static_cast<int>(std::ranges::count_if(boxes, [](int s) { return s > 0; }));
}

void DailyReward::Ask(int box, int loop) {
  Click();
  // A bad index leaves the earlier choice untouched and opens no question.
  if (box < 0 || box >= kBoxes) return;
  id = box;
  collectLoop = loop;
  Show(questionCollect, true);
}

void DailyReward::OnclickCollect(int idCollect) { Ask(idCollect, 0); }

void DailyReward::OnclickCollectLoop(int idCollect) { Ask(idCollect, 1); }

void DailyReward::OnclickCollectNormal() {
  Click();
  heso = 1;
  Show(questionCollect, false);
  Collect();
}

// Nothing is paid and the question stays open until the reward arrives, so the box can still be
// taken plainly if no video plays. A reward after that finds state 2 and pays nothing.
void DailyReward::OnclickCollectDouble() {
  Click();
  AdsVideoController::ShowAdsDoubleDaily(PointParent(), this);
}

void DailyReward::WatchVideoSuccess() {
  Show(questionCollect, false);
  // Set before Collect, which passes it to Pay as the multiplier.
  heso = 2;
  Collect();
}

bool DailyReward::Collect() {
  auto& boxes = Boxes();
  if (id < 0 || id >= kBoxes || boxes[static_cast<size_t>(id)] != 1) {
    gk::LogInfo("DailyReward: box " + std::to_string(id + 1) + " is not open; nothing paid");
    return false;
  }
  boxes[static_cast<size_t>(id)] = 2;  // first, so nothing can pay it twice
  // With id 3, collectLoop 0 and heso 2 this picks {Coins, 2000}, and Pay adds 4000 coins.
  const Box& b = (collectLoop == 0 ? kFirstCycle : kLaterCycle)[static_cast<size_t>(id)];
  const auto popup = Pay(b, heso);
  GameManager::ShowNotificationBonus(popup[0], popup[1], popup[2], popup[3], PointParent());
  // Redraws from the changed state, so the box shows its tick and its button goes dead at once.
  SetBoxes();
  return true;
}

void DailyReward::OnclickClose() {
  Click();
  slide_.Out(board.Get(), this, main_handle());
}
