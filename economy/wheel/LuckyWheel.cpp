/*
 * Runs a prize wheel paid for with tickets. A spin takes a ticket, locks the controls, draws the
 * prize by weight and works out the angle that will show it; a coroutine then turns the wheel
 * there, pays the prize and unlocks the controls. The turning is therefore only a display of a
 * result already held in idLucky. Meanwhile Update watches which segment is at the pointer and
 * lets that LuckyChild mark itself and play a tick. The flag spinning guards spinning, closing,
 * watching a video and opening the ticket box.
 */
#include "economy/wheel/LuckyWheel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/ads/AdsVideoController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/RectTransform.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/currency/MathUtils.h"
#include "state/events/EventKeys.h"
#include "state/events/EventManager.h"
#include "state/events/MissionIds.h"
#include "state/records/HeroInfo.h"
#include "state/sound/AudioController.h"

namespace Rotavenk {

gk::Ref<LuckyWheel> LuckyWheel::Instance;

namespace {

void Click() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
}

void Show(const gk::Ref<gk::GameObject>& go, bool on) {
  if (gk::GameObject* g = go.Get()) g->SetActive(on);
}

// Turns a weight table of whatever length into the vector handed to the random pick, so
// pointsWheel, pointType and the rows of pointHero can share it.
template <size_t N>
std::vector<float> Weights(const std::array<float, N>& a) {
  return std::vector<float>(a.begin(), a.end());
}

}  // namespace

// [SECTION] Life

void LuckyWheel::Awake() { Instance = this; }

// The template sets the references after the component is added, so the panel is put together here.
void LuckyWheel::Start() {
  spinning = false;
  // Whole degrees: 8 segments give 45. The lower bound of 1 prevents a division by zero when the
  // configuration has no segments.
  anglePerReward = 360 / std::max(1, rewardCount());
  // Parts are collected in child order, which makes their position here the segment number used by
  // Update.
  wheelParts.clear();
  if (gk::GameObject* parent = wheelPartsParent.Get()) {
    gk::Transform& t = parent->transform();
    for (int i = 0; i < t.childCount(); ++i)
      if (auto* child = t.GetChild(i)->gameObject()->GetComponent<LuckyChild>()) wheelParts.emplace_back(child);
  }
  // Part i is turned back by i steps, so turning the wheel forward by the same amount brings it to
  // the pointer: part 3 of 8 sits at -135 and shows at 135.
  for (int i = 0; i < static_cast<int>(wheelParts.size()) && i < rewardCount(); ++i)
    if (LuckyChild* c = wheelParts[static_cast<size_t>(i)].Get())
      c->transform().localEulerAngles = {0, 0, -static_cast<float>(anglePerReward * i)};
  audSource.clear();
  // Several sources let ticks overlap; PlayHitClip takes whichever is idle.
  for (int i = 0; i < kSources; ++i) {
    auto* src = gameObject()->AddComponent<gk::AudioSource>();
    src->playOnAwake = false;
    src->loop = false;
    audSource.emplace_back(src);
  }
  SettextTicket();
  SettextTurn();
  Show(infoBuyTicket, false);
}

void LuckyWheel::OnDestroy() {
  // Cleared only if it still points here, so a wheel that registered later is not lost when an
  // older one goes.
  if (Instance.Get() == this) Instance = nullptr;
}

// The segments' trigger: the segment under the pointer reports itself when it changes.
void LuckyWheel::Update() {
  gk::GameObject* wheel = wheelToRotate.Get();
  if (wheel == nullptr) return;
  const int seg = SegmentAtPointer(wheel->transform().localEulerAngles.z);
  if (seg == lastSegment_) return;
  // A negative value means nothing has been read yet. The first reading is just stored, so opening
  // the screen makes no tick.
  const bool first = lastSegment_ < 0;
  lastSegment_ = seg;
  if (first) return;
  if (seg >= 0 && seg < static_cast<int>(wheelParts.size()))
    if (LuckyChild* c = wheelParts[static_cast<size_t>(seg)].Get()) c->OnPointerEnter();
}

int LuckyWheel::SegmentAtPointer(float angle) const {
  const float step = static_cast<float>(anglePerReward);
  // With more than 360 segments the whole-number step is 0, and the division below must not run.
  if (step <= 0) return 0;
  // The wheel turned by `angle` brings segment i to angle - step * i; the one nearest 0 is shown.
  const int n = std::max(1, rewardCount());
  // Rounds to the nearest segment: with a step of 45, an angle of 125 gives 2.78 and so segment 3.
  const int k = static_cast<int>(std::lround(angle / step));
  // The double remainder brings negative turns into range too: -1 of 8 becomes 7, and 8 becomes 0.
  return ((k % n) + n) % n;
}

int LuckyWheel::rewardCount() const {
  const gk::SpinWheel* c = config.Get();
  return c != nullptr ? c->segments : kPrizes;
}

void LuckyWheel::SetSelectedReward(int value) { _selectReward = std::clamp(value, 0, rewardCount()); }

gk::Transform* LuckyWheel::Parent() { return PointParent() != nullptr ? PointParent() : &transform(); }

// [SECTION] The spin

void LuckyWheel::onClickSpinNow() {
  if (spinning) return;
  // Tells the player why nothing happens; the ticket itself is taken by Spend below, before the
  // controls are locked. A refusal there leaves the screen usable.
  if (GameManager::totalTicketLuckyWheel <= 0) {
    GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_DontHaveTicketLuckyWheel"), Parent());
    return;
  }
  if (!CurrencyManager::Spend(GameManager::totalTicketLuckyWheel, 1)) return;
  SetControls(false);
  StartSpin();
  SettextTicket();
  // Counted when the spin starts, so the mission does not depend on the prize.
  EventManager::TriggerEvent(EventKeys::kMissionDaily, DailyMissionId::kWheelSpins, 1);
}

void LuckyWheel::StartSpin() {
  if (spinning) return;
  // The index drawn must mean the same thing in three places: the weights, the order of segments
  // and the cases of ReceiveBonus.
  idLucky = MathUtils::RandomCollectionIndexByChance(Weights(pointsWheel));
  lastJitter = gk::Random::Range(4, 14);
  const gk::SpinWheel* c = config.Get();
  const int turns = c != nullptr ? c->fullTurns : 5;
  const int seconds = c != nullptr ? c->durationSeconds : 4;
  // Full turns plus the prize's angle, less a small offset so the wheel does not stop dead centre.
  // With 45 per segment, 5 turns, prize 3 and an offset of 10 the result is 1800 + 135 - 10 =
  // 1925, which rests at 125 and still rounds to segment 3. The offset must stay below half a
  // segment, or the neighbour would be shown.
  lastMaxAngle = static_cast<float>(360 * turns + anglePerReward * idLucky - lastJitter);
  spinning = true;  // at once, so a second call before the first frame starts nothing
  StartCoroutine(RotateWheel(static_cast<float>(seconds), lastMaxAngle));
}

gk::Routine LuckyWheel::RotateWheel(float time, float maxAngle) {
  spinning = true;
  gk::Transform* wheel = wheelToRotate.Get() != nullptr ? &wheelToRotate->transform() : nullptr;
  // The resting angle is brought into 0..360 so that earlier turns do not shorten this spin. From
  // 125, a target of 1790 leaves 1665 to travel.
  float start = wheel != nullptr ? std::fmod(wheel->localEulerAngles.z, 360.0f) : 0.0f;
  if (start < 0) start += 360.0f;
  const float travel = maxAngle - start;
  float timer = 0;
  // A duration of zero skips the loop, and with it the division by time, and goes straight to the
  // final angle.
  while (timer < time) {
    const float share = config.Get() != nullptr ? config->Evaluate(timer / time) : gk::EaseValue(gk::Ease::OutQuart, timer / time);
    if (wheel != nullptr) wheel->localEulerAngles = {0, 0, start + travel * share};
    co_await gk::NextFrame{};
    timer += gk::Time::deltaTime;
  }
  // The last frame rarely falls exactly on the end time, so the target is set outright.
  if (wheel != nullptr) wheel->localEulerAngles = {0, 0, maxAngle};
  spinning = false;
  SetSelectedReward(0);
  // Runs after spinning is cleared; the controls come back at the end of this call.
  ReceiveBonus();
}

void LuckyWheel::ReceiveBonus() {
  // Each case pays first, then shows the same amount. An index outside the cases pays nothing but
  // still reaches OpenButtonSpine, so the screen does not stay locked.
  switch (idLucky) {
    case 0:
      CurrencyManager::AddCoin(3000);
      ShowNotification(0, 0, 0, 3000);
      break;
    case 1:
      CurrencyManager::AddGem(80);
      ShowNotification(1, 0, 0, 80);
      break;
    case 2:
      CurrencyManager::Add(GameManager::totalKeySummon, 1);
      ShowNotification(4, 0, 0, 1);
      break;
    case 3:
      CurrencyManager::Add(GameManager::totalSoulStone, 1);
      ShowNotification(2, 0, 0, 1);
      break;
    case 4:
      CurrencyManager::Add(GameManager::materialItemUpgrade, 2, 2, "materialItemUpgrade");
      ShowNotification(10, 2, 0, 2);
      break;
    case 5: RandomHero(); break;
    case 6:
      ida = gk::Random::Range(0, 6);
      CurrencyManager::Add(GameManager::toolGame, ida, 1, "toolGame");
      ShowNotification(11, ida, 0, 1);
      break;
    case 7:
      ida = gk::Random::Range(0, 4);
      CurrencyManager::Add(GameManager::materialLevelUp, ida, 1, "materialLevelUp");
      ShowNotification(9, ida, 0, 1);
      break;
    default: gk::LogWarning("LuckyWheel: prize " + std::to_string(idLucky) + " is not on the wheel; nothing paid"); break;
  }
  OpenButtonSpine();
}

void LuckyWheel::RandomHero() {
  const int family = MathUtils::RandomCollectionIndexByChance(Weights(pointType));
  // Families from 5 up use kind 0 without consulting pointHero; lower ones draw the kind from
  // their own row of weights.
  const int kind = family >= 5 ? 0 : MathUtils::RandomCollectionIndexByChance(Weights(pointHero[static_cast<size_t>(family)]));
  bonusHero(family, kind, 2);
}

void LuckyWheel::bonusHero(int _type, int _typeInClass, int _tier) {
  // A soul only: the wheel never unlocks a hero.
  if (auto hero = DataController::GetInfoHeroByType(_type, _typeInClass, _tier)) CurrencyManager::Add(hero->soul, 1);
  else gk::LogWarning("LuckyWheel: no hero record " + std::to_string(_type) + "/" + std::to_string(_typeInClass));
  ShowNotification(20, _type, _typeInClass, 0);
}

void LuckyWheel::ShowNotification(int idBonus, int _type, int _typeInClass, int numberBonus) {
  GameManager::ShowNotificationBonus(idBonus, _type, _typeInClass, numberBonus, Parent());
}

void LuckyWheel::OpenButtonSpine() { SetControls(true); }

// Locks or frees the four buttons together and greys the spin image while locked.
void LuckyWheel::SetControls(bool clickable) {
  for (auto* b : {spinButton.Get(), backButton.Get(), watchButton.Get(), closeButton.Get()})
    if (b != nullptr) b->interactable = clickable;
  if (gk::Image* img = imgSpine.Get()) img->material = clickable ? nullptr : _materialGray;
}

// [SECTION] Tickets

void LuckyWheel::OnclickWatchVideo() {
  if (spinning) return;
  Click();
  AdsVideoController::ShowAdsLuckyWheel(Parent(), this);
}

void LuckyWheel::WatchVideoSuccess() {
  // A reference, so the count is changed in GameManager itself. It runs downward: if a ticket
  // takes two videos, the first leaves 1, and the second reaches 0, adds a ticket and sets it back
  // to 2.
  int& left = GameManager::turnWatchLuckyWheel;
  if (left < 1 || left > kVideosPerTicket) left = kVideosPerTicket;  // a damaged count starts over
  left -= 1;
  if (left <= 0) {
    left = kVideosPerTicket;
    CurrencyManager::Add(GameManager::totalTicketLuckyWheel, 1);
  }
  SettextTicket();
  SettextTurn();
}

void LuckyWheel::OnclickAddTicket() {
  if (spinning) return;
  Show(infoBuyTicket, true);
}

void LuckyWheel::OnclickCloseBuyTicket() { Show(infoBuyTicket, false); }

void LuckyWheel::OnclickBuyTicket() {
  if (gk::GameObject* box = infoBuyTicket.Get(); box == nullptr || !box->activeSelf()) return;  // a queued tap buys once
  if (CurrencyManager::checkGem(kTicketGems)) {
    CurrencyManager::Add(GameManager::totalTicketLuckyWheel, 1);
    SettextTicket();
  } else {
    GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_DontHaveGem"), Parent());
  }
  // Closed after a refusal as well. This is also what makes the check at the top reject a second
  // queued tap.
  Show(infoBuyTicket, false);
}

void LuckyWheel::SettextTicket() {
  if (gk::Text* t = textTicket.Get()) t->text = std::to_string(GameManager::totalTicketLuckyWheel);
}

void LuckyWheel::SettextTurn() {
  // Shows the videos still to watch, not those already seen.
  if (gk::Text* t = textTurnLuckyWheel.Get()) t->text = std::to_string(GameManager::turnWatchLuckyWheel) + "/2";
}

// [SECTION] Sound and closing

void LuckyWheel::PlayHitClip() {
  auto clip = config.Get() != nullptr ? config->TickClip() : gk::AudioClip::Load("Sounds/wheelTick");
  for (auto& s : audSource) {
    gk::AudioSource* src = s.Get();
    // Busy sources are passed over so a sounding tick is not cut off; if none is idle, this tick
    // is dropped.
    if (src == nullptr || src->isPlaying()) continue;
    src->clip = clip;
    src->Play();
    return;
  }
}

void LuckyWheel::SetChild(gk::GameObject* child) {
  gk::Transform* parent = Parent();
  if (child == nullptr) return;
  // Local values are kept on the move and then reset, so the child ends centred at normal scale
  // before it is made visible.
  child->transform().SetParent(parent, false);
  child->transform().localScale = {1, 1, 1};
  gk::EnsureRect(child)->anchoredPosition = {0, 0};
  child->SetActive(true);
}

void LuckyWheel::OnclickClose() {
  // The ticket is gone and the prize is paid only at the end of the turn, so the wheel must not be
  // destroyed in between.
  if (spinning) return;
  Click();
  gk::Destroy(gameObject());
}

// [SECTION] The segment

void LuckyChild::Start() { myIndex = transform().GetSiblingIndex(); }

void LuckyChild::OnPointerEnter() {
  // Only parts of type 0 mark themselves and tick.
  if (type != 0) return;
  if (LuckyWheel* wheel = LuckyWheel::Instance.Get()) {
    wheel->SetSelectedReward(myIndex);
    wheel->PlayHitClip();
  }
}

}  // namespace Rotavenk
