/*
 * Draws the battle pass panel with its level and mission rows, and turns taps into calls on
 * BattlePassRules. A row collects through the rules first, and only on success redraws itself and
 * has the panel refresh its dots. Changes of experience and level go through SeeLevel, which
 * compares the rules' level with levelSeen_ and redraws the level rows on a rise, while SetHeader
 * redraws the header from the rules. Opened must run before these, as it sets levelSeen_ and the
 * season clock that Tick counts down.
 */
#include "economy/pass/SystemBattlePass.h"

#include <algorithm>
#include <cstdio>

#include "menu/hub/MainController.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/RectTransform.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/sound/AudioController.h"

namespace {

using Cell = BattlePassRules::Cell;

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

void Enable(const gk::Ref<gk::Button>& b, bool on) {
  if (gk::Button* button = b.Get()) button->interactable = on;
}

void Fill(const gk::Ref<gk::Image>& img, float amount) {
  if (gk::Image* i = img.Get()) i->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void SetText(const gk::Ref<gk::Text>& t, const std::string& s) {
  if (gk::Text* text = t.Get()) text->text = s;
}

// Levels count from 0 in the rules and from 1 on screen, so index 0 reads as level 1.
std::string LevelText(int index) { return gk::Localization::Get("UIText/Attribute_Level") + " " + std::to_string(index + 1); }

}  // namespace

// [SECTION] Level rows

void LevelBattlePass::UnlockPremium() {
  // Both cells are drawn from the rules' answers and not from what the row showed before, so this
  // may be called after any change to the pass.
  SetText(textLevel, LevelText(level));
  // The row at the current level counts as reached too: with levelBattle at 3, rows 0 to 3 get the
  // bright title.
  const bool reached = BattlePassRules::Info()->levelBattle >= level;
  if (gk::Image* title = bgTitle.Get()) title->color = reached ? gk::Color(1, 1, 1, 1) : gk::Color(0.8f, 0.8f, 0.8f, 1);
  // One cell state drives the tick, the light and the button, so a cell can't be ticked and
  // collectable at once.
  const Cell free = BattlePassRules::FreeCell(level);
  Show(tickNormal, free == Cell::kTaken);
  Show(lightCollectNormal, free == Cell::kOpen);
  Enable(btnCollectNormal, free == Cell::kOpen);
  const Cell premium = BattlePassRules::PremiumCell(level);
  Show(lockPremium, premium == Cell::kLocked);
  Show(tickPremium, premium == Cell::kTaken);
  Show(lightCollectPremium, premium == Cell::kOpen);
  Enable(btnCollectPremium, premium == Cell::kOpen);
}

void LevelBattlePass::OnclickCollectNormal() {
  SystemBattlePass* panel = systemBattlePass.Get();
  // The rules decide whether the reward is paid; a refusal leaves the row and the dots as they
  // are. Without a panel the collect still goes ahead, with a null parent.
  if (!BattlePassRules::CollectFree(level, panel != nullptr ? panel->PointParent() : nullptr)) return;
  UnlockPremium();
  if (panel != nullptr) panel->SetPointRedBattlePass();
}

void LevelBattlePass::OnclickCollectPremium() {
  SystemBattlePass* panel = systemBattlePass.Get();
  if (!BattlePassRules::CollectPremium(level, panel != nullptr ? panel->PointParent() : nullptr)) return;
  UnlockPremium();
  if (panel != nullptr) panel->SetPointRedBattlePass();
}

// [SECTION] Mission rows

void QuestBattlePass::SetMissionEvent(int mis, int unlockPremium) {
  // Both values are kept in the row so that OnclickReceive can call Draw again without them.
  _Mission = mis;
  isUnlock = unlockPremium;
  Draw();
}

void QuestBattlePass::Draw() {
  SetText(textDesMission, gk::Localization::Get("Mission/Des_BattlePass_" + std::to_string(_Mission)));
  // A mission without a record draws as untaken with progress 0.
  auto m = DataController::GetMissionDailyBattleById(_Mission);
  const auto& targets = GameManager::maxProgressDailyBattle;
  // An index outside the table gets a target of 1, so the count reads "0/1" and the division below
  // has a usable divisor.
  const int t = _Mission >= 0 && _Mission < static_cast<int>(targets.size()) ? targets[static_cast<size_t>(_Mission)] : 1;
  const int progress = m != nullptr ? m->progress : 0;
  const bool taken = m != nullptr && m->starMission > 0;
  // A taken mission stays full even if its stored progress is below the target.
  const bool reached = taken || progress >= t;
  // Special rows open with the senior pass alone; a junior pass leaves them locked.
  const bool locked = isSpecial && isUnlock != BattlePassRules::kSenior;
  Show(Received, taken);
  // The two buttons exclude each other, and a taken row shows neither. A locked row shows its lock
  // whether or not the target is reached.
  Show(btnReceive, !taken && reached && !locked);
  Show(btnLock, !taken && locked);
  // Progress 3 of 5 fills 0.6 and reads "3/5"; 7 of 5 fills the bar and reads "5/5".
  Fill(clipProgress, reached ? 1.0f : static_cast<float>(progress) / static_cast<float>(t));
  SetText(textProgress, std::to_string(reached ? t : progress) + "/" + std::to_string(t));
}

void QuestBattlePass::OnclickReceive() {
  if (!BattlePassRules::CollectMission(_Mission)) return;  // a double tap, or not reached
  SystemBattlePass* panel = systemBattlePass.Get();
  if (panel != nullptr) panel->AddExp(0);  // the rules added the experience: the panel shows the rise
  Draw();
  if (panel != nullptr) panel->SetPointRedBattlePass();
}

void DailyBattlePass::SetMission() {
  // The rows keep a copy of the unlock value, so this must run again when the pass changes, as
  // BuySuccess does.
  const int unlock = BattlePassRules::Info()->unlockPremium;
  for (int i = 0; i < BattlePassRules::kMissions; ++i)
    if (QuestBattlePass* row = questBattlePass[static_cast<size_t>(i)].Get()) row->SetMissionEvent(i, unlock);
}

// [SECTION] Panel

int SystemBattlePass::SeasonSecondsLeft() {
  return OfferPanel::SecondsLeft(GameManager::saveTimeBattlePass, BattlePassRules::kSeasonSeconds);
}

std::string SystemBattlePass::ClockText(int t) {
  t = std::max(t, 0);  // never a negative time: the season ends at the hub's next check
  char text[32];
  // Hours don't wrap into days: 90061 seconds gives "025:01:01". Three digits are the least width,
  // not a limit.
  std::snprintf(text, sizeof text, "%03d:%02d:%02d", t / 3600, t / 60 % 60, t % 60);
  return text;
}

void SystemBattlePass::Opened() {
  if (auto* p = StoreProducts::Find(StoreOffer::kJuniorPass)) SetText(textPriceJunior, p->price);
  if (auto* p = StoreProducts::Find(StoreOffer::kSeniorPass)) SetText(textPriceSenior, p->price);
  for (int i = 0; i < kTabs; ++i) {
    const auto k = static_cast<size_t>(i);
    Show(btnOn[k], i == 0);
    Show(btnOFF[k], i != 0);
    Show(systemAll[k], i == 0);
  }
  Show(packagePass, false);
  Show(questionBuy, false);
  // Taken before anything can call SeeLevel, so levels gained while the panel was closed don't set
  // off the level-up effect.
  levelSeen_ = BattlePassRules::Info()->levelBattle;
  SetHeader();
  SetPointRedBattlePass();
  timeEvent = SeasonSecondsLeft();
  InvokeRepeating("Tick", 0, 1, [this] { Tick(); });
}

// Taking the smaller value means the countdown never rises: from 100 it goes to 99 if the clock
// still has 100 left, and to 80 if the clock has 80. It may pass below zero, which ClockText draws
// as zeros and AfterClose reads as a season that ran out.
void SystemBattlePass::Tick() {
  // The trusted clock wins when it moved faster than the panel's seconds.
  timeEvent = std::min(timeEvent - 1, SeasonSecondsLeft());
  SetText(textTimeEvent, ClockText(timeEvent));
}

// Tab ids run from 0 to kTabs - 1; another id matches no tab and hides them all.
void SystemBattlePass::OnclickBtnAll(int id) {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  for (int i = 0; i < kTabs; ++i) {
    const auto k = static_cast<size_t>(i);
    Show(btnOn[k], i == id);
    Show(btnOFF[k], i != id);
    Show(systemAll[k], i == id);
  }
}

void SystemBattlePass::SetHeader() {
  auto info = BattlePassRules::Info();
  // Either pass removes the lock and the buy button, not just the senior one.
  Show(lockPremium, info->unlockPremium == BattlePassRules::kNone);
  Show(btnBuyPackPass, info->unlockPremium == BattlePassRules::kNone);
  SetText(textLevel, LevelText(info->levelBattle));
  const std::string label = gk::Localization::Get("UIText/AUI_PointBattlePass") + ": " + std::to_string(info->expBattlePass);
  // From kTopLevel up there is no next threshold to ask for, so the bar is full and the text ends
  // in a fixed number.
  if (info->levelBattle > BattlePassRules::kTopLevel - 1) {
    Fill(clipExp, 1);
    SetText(textPoint, label + "/" + std::to_string(BattlePassRules::kTopLevelText));
  } else {
    const int threshold = BattlePassRules::Threshold(info->levelBattle);
    // The divisor is at least 1, so a threshold of 0 can't divide by zero.
    Fill(clipExp, static_cast<float>(info->expBattlePass) / static_cast<float>(std::max(threshold, 1)));
    SetText(textPoint, label + "/" + std::to_string(threshold));
  }
}

void SystemBattlePass::RedrawLevels() {
  for (auto& row : levelBattlePass)
    if (LevelBattlePass* r = row.Get()) r->UnlockPremium();
}

void SystemBattlePass::ShowLevelUp() {
  gk::GameObject* at = posEff.Get();
  if (at == nullptr) return;
  gk::GameObject* effect = gk::Instantiate(kEffect, &at->transform());
  if (effect == nullptr) return;
  // Scale and position are set after parenting, so the effect sits at its anchor point whatever
  // the template held.
  effect->transform().localScale = {1, 1, 1};
  if (auto* rt = effect->GetComponent<gk::RectTransform>()) rt->SetAnchoredPosition({0, 0});
}

void SystemBattlePass::SetLevelWhenAddExp(int point) {
  // The rules must add the points first, since SeeLevel compares their new level with the one last
  // drawn. The header isn't touched here; AddExp adds that step.
  BattlePassRules::AddExp(point);
  SeeLevel();
}

void SystemBattlePass::AddExp(int point) {
  SetLevelWhenAddExp(point);
  SetHeader();
}

void SystemBattlePass::SeeLevel() {
  const int level = BattlePassRules::Info()->levelBattle;
  // A rise of several levels, say from 4 to 6, gives one redraw and one effect. An equal level
  // stops here, which makes AddExp(0) a cheap way to catch up with the rules.
  if (level <= levelSeen_) return;
  levelSeen_ = level;
  RedrawLevels();
  ShowLevelUp();
}

void SystemBattlePass::Toast(const std::string& term) {
  GameManager::ShowNotification(gk::Localization::Get(term), PointParent());
}

void SystemBattlePass::OnclickShowBuyLevel() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  if (BattlePassRules::CanBuyLevel() == BattlePassRules::BuyLevel::kTopLevel) return Toast("Notification/Notifice_MaxLevelBattlePass");
  Show(questionBuy, true);
}

void SystemBattlePass::OnclickBuyLevel() {
  gk::GameObject* question = questionBuy.Get();
  if (question != nullptr && !question->activeSelf()) return;  // a queued confirm
  // Hidden before the purchase, so a second confirm is stopped by the check above and each opening
  // of the question buys one level at most.
  Show(questionBuy, false);
  switch (BattlePassRules::BuyOneLevel()) {
    case BattlePassRules::BuyLevel::kBought:
      SeeLevel();
      SetHeader();
      SetPointRedBattlePass();
      break;
    case BattlePassRules::BuyLevel::kNoGems: Toast("Notification/Notifice_DontHaveGem"); break;
    case BattlePassRules::BuyLevel::kTopLevel: Toast("Notification/Notifice_MaxLevelBattlePass"); break;
  }
}

void SystemBattlePass::OnclickCloseBuyLevel() { Show(questionBuy, false); }

void SystemBattlePass::OnclickShowPackagePass() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  Show(packagePass, true);
}

void SystemBattlePass::OnclickBackPackPass() { Show(packagePass, false); }

void SystemBattlePass::OnclickBuyJuniorPass() {
  // Any pass already held stops the purchase, so a junior holder can't go on to buy the senior
  // pass from here.
  if (BattlePassRules::Info()->unlockPremium != BattlePassRules::kNone) return;
  Buy(StoreOffer::kJuniorPass);
}

void SystemBattlePass::OnclickBuySeniorPass() {
  if (BattlePassRules::Info()->unlockPremium != BattlePassRules::kNone) return;
  Buy(StoreOffer::kSeniorPass);
}

void SystemBattlePass::BuySuccess() {
  // Adding 0 points picks up any level rise from the grant and redraws the header.
  AddExp(0);
  Show(packagePass, false);
  // Needed even without a level rise, because the premium cells depend on the pass itself.
  RedrawLevels();
  SetPointRedBattlePass();
  if (DailyBattlePass* list = dailyBattlePass.Get()) list->SetMission();
}

void SystemBattlePass::SetPointRedBattlePass() {
  // The dots follow the order of the tabs: levels, daily missions, weekly missions.
  Show(pointRed[0], BattlePassRules::DotLevels());
  Show(pointRed[1], BattlePassRules::DotDaily());
  Show(pointRed[2], BattlePassRules::DotWeekly());
}

// A period that ran out while the panel was open rolls over now; the hub's refresh follows.
void SystemBattlePass::AfterClose(MainController& hub) {
  if (timeEvent <= 0) hub.CheckEventBattlePass();
}
