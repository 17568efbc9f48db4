#pragma once
// The monthly event panel ("Main/systemEvent"), opened by the hub on its high layer: four tabs of
// four goals each (pub tasks, gems spent, class materials won, arena battles), the period's clock
// and a dot per tab. The four row classes share QuestEventRow and differ only in their list,
// targets, description term and rewards (EventRewards).
//
// When the period runs out with the panel open, the hub resets the event and the panel closes.
#include <array>
#include <string>
#include <vector>

#include "menu/hub/HubScreen.h"
#include "platform/core/Component.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "state/records/MissionMain.h"

class SystemEvent;

// What one goal pays: amounts added to GameManager counters.
struct EventReward {
  int* counter;
  int amount;
};

class EventRewards {
 public:
  static constexpr int kTracks = 4, kGoals = 4;
  static const std::vector<EventReward>& Of(int track, int goal);  // empty outside the table
  static RecordList<MissionMain>& List(int track);
  static const std::vector<int>& Targets(int track);
  static int Target(int track, int goal);
  static bool Ready(int track, int goal);   // reached and not yet taken
  static bool Collect(int track, int goal);  // pays once; false when not ready
  static bool Dot(int track);
};

class QuestEventRow : public gk::Component {
 public:
  int id = 0;
  gk::Ref<gk::GameObject> btnReceive, Received;
  gk::Ref<gk::Image> clipProgress;
  gk::Ref<gk::Text> textDesMission, textProgress;
  gk::Ref<SystemEvent> _systemEvent;

  void Start() override { SetMissionEvent(); }
  void SetMissionEvent();
  void OnclickReceive();
  virtual int Track() const = 0;
  virtual const char* Term() const = 0;
};

class PubQuestEvent : public QuestEventRow {
 public:
  int Track() const override { return 0; }
  const char* Term() const override { return "Event/Event_CompletePubQuest"; }
};
class SpendGemQuestEvent : public QuestEventRow {
 public:
  int Track() const override { return 1; }
  const char* Term() const override { return "Event/Event_QuestSpendingGems"; }
};
class CollectMaterialEvent : public QuestEventRow {
 public:
  int Track() const override { return 2; }
  const char* Term() const override { return "Event/Event_QuestCollectMaterial"; }
};
class ArenaQuestEvent : public QuestEventRow {
 public:
  int Track() const override { return 3; }
  const char* Term() const override { return "Event/Event_CompleteArenaQuest"; }
};

class SystemEvent : public gk::Component, public HubScreen {
 public:
  static constexpr int kPeriodSeconds = 2592000;
  static constexpr int kTabs = EventRewards::kTracks;

  gk::Ref<gk::RectTransform> board;
  std::array<gk::Ref<gk::Button>, kTabs> allBtnMonthly;
  std::array<gk::Ref<gk::GameObject>, kTabs> systemAllMonthly, pointRedMonthly;
  gk::Ref<gk::Text> textTimeEvent;
  int timeSession = 0;

  void Start() override;
  void OnclickBtnMonthlyAll(int id);
  void OnclickClose();
  void SetPointRedPub() { SetDot(0); }
  void SetPointRedEventMonthly();
  void SetDot(int track);
  void Tick();

  static int PeriodSecondsLeft();
  static std::string ClockText(int seconds);  // the term, then the time in colour

 private:
  void Close();
  ScreenSlide slide_;
};
