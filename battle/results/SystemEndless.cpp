/*
 * Runs the endless lobby: a countdown, a stock of turns, and two ways to spend a turn. The
 * countdown is worked out once from the stored start time and then lowered by a repeating call
 * each second. Battle and raid both take from GameManager::turnEndless; the battle leaves for the
 * loading scene, while the raid creates a result dialog on the spot and pays for the best wave.
 * Closing the lobby tells the hub when the period has run out.
 */
#include "battle/results/SystemEndless.h"
#include "state/events/EventKeys.h"

#include <cstdint>
#include <optional>

#include "battle/BattlePaths.h"
#include "battle/results/ResultPaths.h"
#include "battle/results/SystemClearEndless.h"
#include "platform/clock/DateTime.h"
#include "platform/clock/TrustedClock.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"
#include "state/events/MissionIds.h"
#include "state/settings/HubView.h"
#include "state/sound/AudioController.h"

namespace {

// Zero-padded to `width` digits; a negative part keeps its sign in front (the countdown runs below
// zero).
std::string Pad(int value, int width) {
  // The value is widened before it is negated, because the smallest int has no positive
  // counterpart. The width counts digits without the sign, so -5 at width 2 becomes -05.
  std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::string SystemEndless::FormatTime(int t) {
  // For 604799 seconds the parts are 167, 59 and 59, shown as 167:59:59. Below zero every part is
  // truncated toward zero and carries its own sign, so -3661 reads -001:-01:-01.
  const int hours = t / 3600;
  const int minutes = t / 60 - 60 * hours;
  const int seconds = t % 60;
  return Pad(hours, 3) + ":" + Pad(minutes, 2) + ":" + Pad(seconds, 2);
}

void SystemEndless::SetParam(gk::Transform* _pointParent, HubView* main) {
  pointParent = _pointParent != nullptr ? _pointParent->gameObject() : nullptr;
  // The hub is kept as a component so that the Ref can notice its destruction; main() casts it
  // back and returns null once it is gone. A null hub simply stays empty.
  main_ = dynamic_cast<gk::Component*>(main);
}

HubView* SystemEndless::main() const { return dynamic_cast<HubView*>(main_.Get()); }

void SystemEndless::Awake() {
  // The time left must be computed before the ticking starts, because the first tick lowers
  // timeSession immediately.
  SetTimeEvent();
  RunTimeInvoke();
}

void SystemEndless::Start() {
  SetTextTurn();
  if (gk::Text* t = textBest.Get()) t->text = std::to_string(GameManager::key_endless);
  SetButtonRaid();
}

void SystemEndless::SetTimeEvent() {
  const gk::DateTime now = gk::TrustedClock::Now();
  std::optional<gk::DateTime> start = gk::DateTime::FromBinaryText(GameManager::saveTimeEndless);
  if (!start) {
    // As the hub does: a lost stamp starts a full period now.
    gk::LogError("Endless: stored saveTimeEndless '" + GameManager::saveTimeEndless +
                 "' is not a time; the period starts now");
    // The new stamp is stored as well as used, so the next opening counts from this moment instead
    // of meeting the same unreadable text.
    GameManager::saveTimeEndless = now.ToBinaryText();
    start = now;
  }
  const gk::TimeSpan elapsed = now - *start;
  // Whole seconds are put together from the parts of the span. After 2 days and 3 hours this gives
  // 183600, which leaves 421200 of the 604800. A start more than a week back gives a negative
  // rest, which the countdown accepts.
  const int64_t seconds = int64_t{elapsed.Days()} * 86400 + int64_t{elapsed.Hours()} * 3600 +
                          int64_t{elapsed.Minutes()} * 60 + elapsed.Seconds();
  timeSession = static_cast<int>(kPeriodSeconds - seconds);
}

void SystemEndless::RunTimeInvoke() {
  // Cancelling first keeps a single repeat alive when this is called again; two would make the
  // clock run at double speed.
  CancelInvoke("RunTimeSingle");
  // The direct call fills the label without a second's delay. It also takes off one second, so the
  // first time shown is one below the computed value.
  RunTimeSingle();
  GK_INVOKE_REPEATING(RunTimeSingle, 1.0f, 1.0f);
}

void SystemEndless::RunTimeSingle() {
  timeSession -= 1;
  SetTextTime();
}

void SystemEndless::SetTextTime() {
  if (gk::Text* t = textTimeEvent.Get()) t->text = FormatTime(timeSession);
}

void SystemEndless::SetTextTurn() {
  if (gk::Text* t = textTurn.Get()) t->text = std::to_string(GameManager::turnEndless) + "/2";
}

void SystemEndless::SetButtonRaid() {
  // A raid needs a turn left and a best wave of at least 2.
  if (gk::GameObject* b = buttonRaid.Get()) b->SetActive(GameManager::turnEndless > 0 && GameManager::key_endless >= 2);
}

void SystemEndless::MissionFinishEndless() { EventManager::TriggerEvent(EventKeys::kMissionDaily, DailyMissionId::kEndlessEntered, 1); }

void SystemEndless::Setchild(gk::GameObject* child) {
  if (child == nullptr) return;
  gk::GameObject* parent = pointParent.Get();
  // Without a parent the child goes under the lobby itself. It keeps its local values on the move,
  // and the lines below then reset scale and position and put it in front of its siblings.
  child->transform().SetParent(parent != nullptr ? &parent->transform() : &transform(), false);
  child->transform().SetAsLastSibling();
  child->transform().localScale = {1, 1, 1};
  child->transform().localPosition = {0, 0, 0};
  if (auto* rect = child->GetComponent<gk::RectTransform>()) rect->SetAnchoredPosition({0, 0});
}

void SystemEndless::OnclickBattle() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  // With no turn left the player gets a notice and stays in the lobby; nothing is spent and no
  // mission counts.
  if (GameManager::turnEndless <= 0) {
    gk::GameObject* parent = pointParent.Get();
    GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_DontHaveTurn"),
                                  parent != nullptr ? &parent->transform() : nullptr);
    return;
  }
  GameManager::turnEndless -= 1;
  // The index has to be stored before the scene change, as this lobby does not pass it along in
  // any other way.
  GameManager::indexLoading = 3;
  MissionFinishEndless();
  gk::SceneManager::LoadScene(BattlePaths::kLoading);
}

void SystemEndless::OnclickRaid() {
  if (GameManager::turnEndless <= 0) return;
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  GameManager::turnEndless -= 1;
  MissionFinishEndless();
  gk::GameObject* result = gk::Instantiate(ResultPaths::kSystemClearEndlessRaid);
  if (result != nullptr) {
    // SetWave pays at once, so the raid's reward is already in the balances when the dialog
    // appears. The best wave goes in unchanged and stays the record.
    if (auto* clear = result->GetComponent<SystemClearEndless>()) clear->SetWave(GameManager::key_endless);
    Setchild(result);
  }
  // Both displays read turnEndless, so they are refreshed after the turn is taken; the button
  // disappears with the last turn.
  SetButtonRaid();
  SetTextTurn();
}

void SystemEndless::OnclickClose() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  // The hub is asked to check the period only when the countdown has reached zero, and before this
  // object is destroyed.
  if (HubView* hub = main(); hub != nullptr && timeSession <= 0) hub->CheckEndLess();
  gk::Destroy(gameObject());
}
