/*
 * Holds the rules of the monthly event and drives its panel. EventRewards joins three sources by
 * track and goal: the reward table here, the mission records in DataController and the targets in
 * GameManager. Collect marks the record and pays; the row then redraws itself and has the panel
 * update the dot of its tab. A timer calls Tick every second, which shows the time left and, when
 * it has run out, has the hub reset the event before the panel closes.
 */
#include "economy/event/SystemEvent.h"

#include <algorithm>
#include <cstdio>

#include "economy/offers/OfferPanel.h"
#include "menu/hub/MainController.h"
#include "platform/i18n/Localization.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/sound/AudioController.h"

namespace {

using G = GameManager;

// Finds the record by its idMission, not by its place in the list, and skips null entries. The
// result is null when no record matches, so callers check it; a change made through it reaches the
// stored record.
std::shared_ptr<MissionMain> Entry(int track, int goal) {
  for (const auto& m : EventRewards::List(track))
    if (m != nullptr && m->idMission == goal) return m;
  return nullptr;
}

}  // namespace

// [SECTION] Tracks

const std::vector<EventReward>& EventRewards::Of(int track, int goal) {
  // Built once, on the first call, so the returned references stay valid afterwards. Each entry
  // holds the address of a counter and not its value, which is how Collect can pay without knowing
  // the kind of reward.
  static const std::array<std::array<std::vector<EventReward>, kGoals>, kTracks> table = {{
      // pub tasks
      {{{{&G::totalMedal, 100}, {&G::totalPointTalent, 2}},
        {{&G::totalMedal, 200}, {&G::totalPointTalent, 3}},
        {{&G::totalMedal, 300}, {&G::totalPointTalent, 5}},
        {{&G::totalStoneCraft, 5}}}},
      // gems spent
      {{{{&G::totalStoneCraft, 1}, {&G::totalTicketRaid, 5}, {&G::totalBookSkills, 1}},
        {{&G::totalStoneCraft, 2}, {&G::totalTicketRaid, 10}, {&G::totalBookSkills, 2}},
        {{&G::totalStoneCraft, 4}, {&G::totalTicketRaid, 15}, {&G::totalBookSkills, 3}},
        {{&G::totalStoneCraft, 8}, {&G::totalTicketRaid, 25}}}},
      // class materials
      {{{{&G::totalCoin, 8000}},
        {{&G::totalCoin, 15000}, {&G::totalKeySummon, 2}, {&G::totalStoneCraft, 1}},
        {{&G::totalCoin, 30000}, {&G::totalKeySummon, 3}, {&G::totalStoneCraft, 1}},
        {{&G::totalKeySummon, 5}, {&G::totalStoneCraft, 3}}}},
      // arena battles
      {{{{&G::totalGem, 200}, {&G::totalTicketLuckyWheel, 2}},
        {{&G::totalGem, 300}, {&G::totalTicketLuckyWheel, 3}},
        {{&G::totalGem, 500}, {&G::totalTicketLuckyWheel, 5}},
        {{&G::totalSoulStone, 5}, {&G::totalKeySummon, 10}}}},
  }};
  static const std::vector<EventReward> none;
  if (track < 0 || track >= kTracks || goal < 0 || goal >= kGoals) return none;
  return table[static_cast<size_t>(track)][static_cast<size_t>(goal)];
}

RecordList<MissionMain>& EventRewards::List(int track) {
  // Any track other than 0, 1 or 2 gets the arena list here and in Targets, whereas Of returns an
  // empty list for a track outside the table.
  switch (track) {
    case 0: return DataController::ListPubMissionEvent;
    case 1: return DataController::ListSpendGemMissionEvent;
    case 2: return DataController::ListCollectMaterialMissionEvent;
    default: return DataController::ListArenaMissionEvent;
  }
}

const std::vector<int>& EventRewards::Targets(int track) {
  switch (track) {
    case 0: return G::maxProgressPubEvent;
    case 1: return G::maxProgressSpendingGems;
    case 2: return G::maxProgressCollectMaterial;
    default: return G::maxProgressArenaEvent;
  }
}

int EventRewards::Target(int track, int goal) {
  const auto& t = Targets(track);
  // A goal without a configured target gives 0, which Ready refuses, so a record with progress 0
  // does not count as reached.
  return goal >= 0 && goal < static_cast<int>(t.size()) ? t[static_cast<size_t>(goal)] : 0;
}

bool EventRewards::Ready(int track, int goal) {
  auto m = Entry(track, goal);
  return m != nullptr && m->starMission < 1 && Target(track, goal) > 0 && m->progress >= Target(track, goal);
}

bool EventRewards::Collect(int track, int goal) {
  if (!Ready(track, goal)) return false;  // a double or queued tap
  // Ready has just found this record, so it is not null. Raising starMission first makes the goal
  // no longer ready before the counters change.
  Entry(track, goal)->starMission += 1;
  for (const EventReward& r : Of(track, goal)) CurrencyManager::Add(*r.counter, r.amount);
  return true;
}

bool EventRewards::Dot(int track) {
  for (int goal = 0; goal < kGoals; ++goal)
    if (Ready(track, goal)) return true;
  return false;
}

// [SECTION] Rows

void QuestEventRow::SetMissionEvent() {
  const int t = EventRewards::Target(Track(), id);
  if (gk::Text* d = textDesMission.Get()) d->text = gk::Localization::Format(Term(), {std::to_string(t)});
  auto m = Entry(Track(), id);
  const int progress = m != nullptr ? m->progress : 0;
  const bool taken = m != nullptr && m->starMission > 0;
  // A goal already taken counts as reached, so its row keeps a full bar whatever the progress
  // says.
  const bool reached = taken || progress >= t;
  if (gk::GameObject* b = btnReceive.Get()) b->SetActive(!taken && reached);
  if (gk::GameObject* r = Received.Get()) r->SetActive(taken);
  if (gk::Image* c = clipProgress.Get())
    c->fillAmount = reached ? 1.0f : std::clamp(static_cast<float>(progress) / static_cast<float>(std::max(t, 1)), 0.0f, 1.0f);
  // Progress is capped in the text: 15 of 12 is shown as "12/12", while 3 of 12 stays "3/12" with
  // the bar at 0.25.
  if (gk::Text* p = textProgress.Get()) p->text = std::to_string(reached ? t : progress) + "/" + std::to_string(t);
}

void QuestEventRow::OnclickReceive() {
  // A refused collect changes nothing, so nothing is redrawn. After a payment the dot goes out
  // only if no other goal of the track is ready.
  if (!EventRewards::Collect(Track(), id)) return;
  SetMissionEvent();
  if (SystemEvent* panel = _systemEvent.Get()) panel->SetDot(Track());
}

// [SECTION] Panel

int SystemEvent::PeriodSecondsLeft() { return OfferPanel::SecondsLeft(G::saveTimeEventMonthly, kPeriodSeconds); }

std::string SystemEvent::ClockText(int t) {
  t = std::max(t, 0);
  char time[32];
  // Hours are not split into days: 100000 seconds give "027:46:40", and a full period of 2592000
  // seconds gives "720:00:00".
  std::snprintf(time, sizeof time, "%03d:%02d:%02d", t / 3600, t / 60 % 60, t % 60);
  return gk::Localization::Get("Event/Event_TimeEndIn") + ": <color=#5BFF00>" + time + "</color>";
}

void SystemEvent::Start() {
  slide_.In(board.Get(), this);
  SetPointRedEventMonthly();
  // The first tab is opened through its click handler, which also plays the button sound.
  OnclickBtnMonthlyAll(0);
  // The count must be set before the timer starts, because Tick lowers the old value by one.
  timeSession = PeriodSecondsLeft();
  InvokeRepeating("Tick", 0, 1, [this] { Tick(); });
}

void SystemEvent::Tick() {
  // A tick arriving while the board slides out must not reset the event again.
  if (slide_.closing()) return;
  // The trusted clock wins when it moved faster than the panel's seconds.
  timeSession = std::min(timeSession - 1, PeriodSecondsLeft());
  // Zero is still shown as a time; the tick after it ends the period. As the panel lowers its own
  // count, it gets below 0 even if the clock's value stops at 0.
  if (timeSession < 0) {
    if (MainController* hub = main()) hub->ResetEventMonthly();
    Close();
    return;
  }
  if (gk::Text* t = textTimeEvent.Get()) t->text = ClockText(timeSession);
}

void SystemEvent::OnclickBtnMonthlyAll(int id) {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  for (int i = 0; i < kTabs; ++i) {
    const auto k = static_cast<size_t>(i);
    if (gk::GameObject* page = systemAllMonthly[k].Get()) page->SetActive(i == id);
    gk::Button* b = allBtnMonthly[k].Get();
    if (b == nullptr) continue;
    if (auto* img = b->gameObject()->GetComponent<gk::Image>()) {
      img->color = i == id ? gk::Color(1, 1, 1, 1) : gk::Color(0.6f, 0.6f, 0.6f, 1);
      // The open tab takes no raycasts, so it cannot be tapped again; the others are dimmed and
      // stay tappable.
      img->raycastTarget = i != id;
    }
  }
}

void SystemEvent::SetDot(int track) {
  if (track < 0 || track >= kTabs) return;
  if (gk::GameObject* dot = pointRedMonthly[static_cast<size_t>(track)].Get()) dot->SetActive(EventRewards::Dot(track));
}

void SystemEvent::SetPointRedEventMonthly() {
  for (int t = 0; t < kTabs; ++t) SetDot(t);
}

void SystemEvent::OnclickClose() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  Close();
}

void SystemEvent::Close() {
  // The timer stops before the slide begins, since the panel still exists while it moves out.
  CancelInvoke();
  slide_.Out(board.Get(), this, main_handle());
}
