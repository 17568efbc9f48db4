#pragma once
// The newbie quests ("Main/systemNewbieQuest"): six one-time missions, row i = newbie mission i,
// each unlocking a tier-1 hero when collected. Collecting counts into mission 5 (five collections
// complete it). Closing slides the board out and lets the hub recompute its newbie dot, which hides
// the hub's button once all six are taken.
#include <array>
#include <memory>
#include <utility>

#include "economy/quests/SystemQuest.h"
#include "menu/hub/HubScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "state/events/MissionIds.h"
#include "state/records/HeroInfo.h"
#include "state/records/MissionMain.h"

class SystemNewbieQuest;

class QuestNewbie : public gk::Component, public QuestRow {
 public:
  std::shared_ptr<MissionMain> _Mission;
  gk::Ref<SystemNewbieQuest> _systemQuest;
  std::shared_ptr<HeroInfo> heroInfo;  // the hero the reward unlocked

  void SetMissionEvent(std::shared_ptr<MissionMain> mis);
  void SetTextAndState();
  void OnclickReceive();
  int Target() const;
  bool Collectable() const;
};

class SystemNewbieQuest : public gk::Component, public HubScreen {
 public:
  static constexpr int kRows = 6;
  static constexpr int kCountMission = NewbieMissionId::kNewbieCollected;  // counts the other newbie collections
  // The tier-1 hero (family, kind) each newbie mission unlocks.
  static constexpr std::array<std::pair<int, int>, kRows> kUnlock = {{{0, 2}, {1, 2}, {4, 4}, {2, 2}, {2, 1}, {2, 4}}};

  std::array<gk::Ref<QuestNewbie>, kRows> questNewbie;
  gk::Ref<gk::RectTransform> board;

  void Start() override;
  void OnclickClose();

 private:
  ScreenSlide slide_;
};
