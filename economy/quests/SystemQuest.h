#pragma once
// The quest board ("Main/systemQuest"): two tabs, the system missions (lasting achievements with
// star tiers, table CSVReader::dataMission) and the ten daily missions (CSVReader::dataMissionDaily).
// One row per mission; rows complete when the board opens stand first, the last complete one in
// table order on top, and stay where they are after a collection.
//
// The board only reads the mission hub's counts; a collect pays the open tier's reward once, marks
// it taken and redraws. A row collects at most once a frame and checks its tier again before paying,
// so a double or queued tap pays one tier.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "menu/hub/HubScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "state/records/MissionMain.h"
#include "state/tables/DataMission.h"

class SystemQuest;

// What the rows share: reward icons by kind, paying a reward, and drawing the open or taken state.
struct QuestRow {
  static constexpr int kRewardKinds = 8;  // 0 coins, 1 gems, 2-5 tools 0-3, 6 medals, 7 talent points
  static constexpr const char* kCoinIcon = "IconMaterial/coin";
  static constexpr const char* kGemIcon = "IconMaterial/gem";
  static std::string RewardIcon(int kind);
  // Pays `amount` of reward kind `kind`; false (nothing paid, logged) for a kind outside 0..7 or a
  // negative amount.
  static bool Pay(int kind, int amount);

  gk::Ref<gk::GameObject> btnReceive, Received;
  gk::Ref<gk::Image> clipProgress, ImageBonus;
  gk::Ref<gk::Text> textBonus, textDesMission, textProgress;
  std::vector<std::string> SpriteBonus;  // reward icons by kind

  // A tier open against `target`: the button only at or above it, the count (or the target) over
  // the target, the reward shown, no taken mark.
  void DrawOpen(int progress, int target, int rewardKind, int reward);
  void DrawTaken();  // the taken mark, a full bar, no button, no progress text
  void DrawReward(int rewardKind, int reward);  // the amount and the icon of its kind
  // True once per frame: a second press in the same frame is dropped.
  bool FirstPressThisFrame();

 private:
  int64_t pressedFrame_ = -1;
};

class QuestController : public gk::Component, public QuestRow {
 public:
  std::shared_ptr<MissionMain> _Mission;
  std::vector<DataMission> _ListDataMission;  // every row of its id, element k = star tier k
  gk::Ref<SystemQuest> systemQuest;

  void Start() override;
  void SetTextAndState();
  void OnclickReceive();
  int Tiers() const { return static_cast<int>(_ListDataMission.size()); }
  bool Collectable() const;  // an open tier reached
};

class QuestDailyController : public gk::Component, public QuestRow {
 public:
  std::shared_ptr<MissionMain> _Mission;
  DataMission _DataMission;
  gk::Ref<SystemQuest> systemQuest;

  void SetMission(std::shared_ptr<MissionMain> mis, const DataMission& dataMission, SystemQuest* quest);
  void SetTextAndState();
  void OnclickReceive();
  bool Collectable() const;
};

class SystemQuest : public gk::Component, public HubScreen {
 public:
  static constexpr int kTabs = 2;
  static constexpr int kFinishMission = 9;  // the daily mission that counts the other collections

  // [SECTION] Fields (the template sets the widgets)
  std::string bgMission, bgMissionDaily;  // row templates
  gk::Ref<gk::GameObject> content, contentDaily;
  std::array<gk::Ref<gk::GameObject>, kTabs> systemAll;
  std::array<gk::Ref<gk::Image>, kTabs> imgBtnAll;
  gk::Ref<gk::GameObject> pointRedSystem, pointRedDaily;
  gk::Ref<gk::RectTransform> board;
  std::vector<DataMission> _ListData;
  std::vector<gk::Ref<QuestController>> listMission;
  std::vector<int> listIdMissison;
  DataMission _MissionCheck;
  gk::Ref<QuestDailyController> questFinish;

  void Start() override;
  void OnclickBtnAll(int id);
  void OnclickClose();
  void SetPointRed();
  void SetQuestFinish();
  void SetMissionSystem();
  void SetMissionDaily();

  // The rules the board and the hub's red dot share.
  static int Tiers(int id);
  static const DataMission* Tier(int id, int star);
  static bool SystemReady(const MissionMain& m);
  static bool DailyReady(const MissionMain& m, const DataMission& row);

 private:
  ScreenSlide slide_;
};
