#pragma once
// The tavern ("Main/systemPub"): a daily chain of up to eight tasks, one open at a time, each of a
// kind drawn at random (0-9, targets GameManager::maxprogressPub); finishing one pays 25 gems and
// draws the next. Four chests on a bar open after 1, 3, 5 and 8 tasks of the day and pay coins or
// gems, twice as much after the rewarded video "pub_chest".
//
// The mission hub counts the task; the hub's daily reset clears the chain and every chest flag, so
// chests earned and not taken by then are lost. A chest pays once: its flag is checked before every
// payment, and a video reward only pays the chest whose dialog asked for it while that dialog is
// still open.
#include <array>
#include <memory>
#include <string>

#include "state/ui/VideoRequester.h"
#include "menu/hub/HubScreen.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "state/records/MissionMain.h"

class SystemPub : public VideoRequester, public HubScreen {
 public:
  static constexpr int kChests = 4;
  static constexpr int kTasksPerDay = 8;
  static constexpr int kKinds = 10;
  static constexpr int kTaskGems = 25;

  // [SECTION] Chests (tasks of the day each needs, and what it pays: 0-2 coins, 3 gems)
  std::array<int, kChests> maxBonusDailyMission{1, 3, 5, 8};
  std::array<int, kChests> number{1500, 2500, 4000, 100};

  // [SECTION] Fields (the template sets the widgets)
  gk::Ref<gk::GameObject> btnReceive;
  gk::Ref<gk::Image> clipProgress;
  gk::Ref<gk::Text> textProgress, textTitle, textDesMission;
  std::array<gk::Ref<gk::Image>, kChests> bonusDailyMission;  // the chest buttons
  std::array<gk::Ref<gk::GameObject>, kChests> lightBonus;
  gk::Ref<gk::Image> clipBonusDailyMission;
  std::shared_ptr<gk::Material> materialGray = gk::Material::Grey();
  gk::Ref<gk::GameObject> systemCollect;  // the chest dialog
  gk::Ref<gk::Image> imgChest, imgCoinGem;
  gk::Ref<gk::Text> textBonus;
  std::array<std::string, kChests> spriteChest;
  std::array<std::string, 2> spriteGemcoin;  // 0 coin, 1 gem
  std::shared_ptr<MissionMain> missionMain;
  int idCollect = -1;  // the chest the dialog shows, -1 none

  void Start() override;
  void SetDraw();  // title, task text, task row and chests
  void SetTitle();
  void SetTask();
  void SetChests();
  void OnclickReceive();
  void OnclickReceiveBonusChest(int id);
  void OnclickCollectNormal();
  void OnclickCollectDouble();
  void WatchVideoSuccess() override;
  void OnclickClose();

  // The rules the panel draws from.
  static int TasksToday();
  static int Target();  // of the current kind; 0 for a kind outside the table (logged)
  bool Earned(int chest) const;
  bool Taken(int chest) const;

 private:
  void PayChest(int chest, int factor);
  void HideDialog();
  int videoFor_ = -1;  // the chest a requested video pays, -1 none
  bool closing_ = false;
};
