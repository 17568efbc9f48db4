#pragma once
// The daily calendar ("Main/dailyReward" in the first 20-day cycle, "Main/dailyRewardLoop" in every
// later one; one component drives both). The hub's day reset opens one box per hub day; each open
// box is taken once, plainly or doubled by the video "daily_gift". Taking checks the box's state
// first, so a second press, a queued reward or a late video pays nothing.
#include <array>
#include <string>

#include "state/ui/VideoRequester.h"
#include "menu/hub/HubScreen.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"

class DailyReward : public VideoRequester, public HubScreen {
 public:
  static constexpr int kBoxes = 20;

  // One box's grant; `amount` is multiplied by the video's factor.
  enum class Grant { Gems, Coins, LevelUp, ItemUpgrade, Books, Talent, HeroSouls, Unlock, UnlockOrSouls };
  struct Box {
    Grant grant;
    int amount;
    int kind = 0;  // material kind, or the hero's class
    int inClass = 0;
    int tier = 0;
  };
  static const std::array<Box, kBoxes> kFirstCycle;
  static const std::array<Box, kBoxes> kLaterCycle;

  gk::Ref<gk::RectTransform> board;
  gk::Ref<gk::GameObject> selected;  // today's mark
  std::array<gk::Ref<gk::Image>, kBoxes> boxBonus;
  std::array<gk::Ref<gk::Button>, kBoxes> boxButton;
  std::array<gk::Ref<gk::GameObject>, kBoxes> ticked;
  std::array<gk::Ref<gk::Text>, kBoxes> textDay;
  gk::Ref<gk::GameObject> questionCollect;

  int id = 0;           // box being taken
  int collectLoop = 0;  // 0 first-cycle table, 1 later-cycle table
  int idDay = -1;
  int heso = 1;

  void Start() override;
  void OnclickCollect(int idCollect);
  void OnclickCollectLoop(int idCollect);
  void OnclickCollectNormal();
  void OnclickCollectDouble();
  void OnclickClose();
  void WatchVideoSuccess() override;
  static int checkNumberBox();

  void SetBoxes();
  // Grants box `id` of the chosen table with factor `heso` when it is open; false (logged) otherwise.
  bool Collect();

  static void BuildTemplate(gk::GameObject& root, bool loop);  // both paths

 private:
  void Ask(int box, int loop);
  ScreenSlide slide_;
};
