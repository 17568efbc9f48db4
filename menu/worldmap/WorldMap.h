#pragma once
// The world map between the hub and a battle ("SelectMap"): seven map buttons; a map opens its stage
// window (difficulty tabs, energy with regeneration and purchase, three star chests) holding that
// map's twelve stage buttons. All lasting state lives in GameManager and DataController.
#include <array>
#include <memory>
#include <vector>

#include "menu/tutorial/TutorialScreens.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Widgets.h"
#include "state/records/RewardStar.h"

class InfoStageController;
class TutorialController;
class MapController;
class WindowStage;

class SelectMapController : public gk::Component, public TutorialWorldMap {
 public:
  int idMap = 0;
  gk::Ref<gk::GameObject> arrowMap;
  gk::Ref<gk::GameObject> pointMid;
  std::vector<gk::Ref<gk::GameObject>> allMap;

  gk::Ref<gk::GameObject> tu;  // the tutorial pointer while one is shown
  gk::Ref<TutorialController> tutorialCon;

  void Start() override;
  void OnclickMap(int map) override;
  void OnclickBackMap();
  void CheckClickMap();
  // At stage 10 of the tutorial: the pointer on map 1 (listener form), standing on step 1.
  void TutorialMap1();
  void ShowTutorial(gk::GameObject* target);
  void Setchild(gk::GameObject* window);
  gk::Transform* PointMid() const;
  WindowStage* OpenWindow() const;  // the stage window on screen, or nullptr
};

class StageController : public gk::Component, public TutorialStageButton {
 public:
  int idStage = 0;
  int keyStage = 0;
  gk::Ref<gk::Button> btn;
  gk::Ref<gk::GameObject> Stars;
  gk::Ref<gk::GameObject> bonus;
  std::array<gk::Ref<gk::Image>, 3> starStages;
  gk::Ref<gk::Image> ImgStage;
  gk::Ref<MapController> mapCon;
  gk::Ref<WindowStage> windowStage;

  void Start() override;
  void SetStage();
  void OnclickMySelf() override;
  void BtnComeBack() override;  // the map takes the button back from a tutorial pointer
  void SetParam(WindowStage* window) { windowStage = window; }
  void checkStars();
  void checkStarsHard();
  void SetSpriteStage();
  void ShowAndHideBonus(int show);
  bool Locked() const;  // as the last refresh left it
  static bool IsBoss(int idStage) { return (idStage + 1) % 3 == 0; }

 private:
  void ShowStars(int count);
  void Lock();
};

class MapController : public gk::Component {
 public:
  std::vector<gk::Ref<StageController>> allStage;
  gk::Ref<gk::GameObject> pointMid;
  gk::Ref<gk::GameObject> tu;  // the tutorial pointer while one is shown
  gk::Ref<TutorialController> tutorialCon;

  void Start() override;  // the stage pointer at stage 10 of the tutorial
  void SetWindowStage(WindowStage* window, gk::Transform* anchor);
  void SetAllStage();
  void BtnComeBack(gk::Transform* stage);
  void TutorialStage();
  void ShowTutorial(StageController* target);
};

class WindowStage : public gk::Component {
 public:
  static constexpr const char* kTick = "RunTimeSingle";
  static constexpr std::array<int, 3> kBonusStars{12, 24, 36};

  gk::Ref<gk::GameObject> pointMap;
  gk::Ref<gk::GameObject> pointParent;
  gk::Ref<MapController> mapCon;
  int maxEnergy = 60;
  float timeCD = 0;
  int idMap = 0;
  int maxTimeCD = 360;
  int numberStars = 0;
  std::array<int, 3> maxBonusStars = kBonusStars;
  gk::Ref<gk::Image> clipBonusStars;
  std::array<gk::Ref<gk::Image>, 3> bonusStars;
  gk::Ref<gk::Text> textRaidTicket, textGem, textEnergy, textCooldownEnergy, textLimitEnergy;
  gk::Ref<InfoStageController> infoStage;
  gk::Ref<gk::GameObject> infoBuyEnergy;
  std::array<gk::Ref<gk::GameObject>, 3> btnOn, btnOFF;
  std::array<gk::Ref<gk::GameObject>, 3> lightBonus;
  std::shared_ptr<RewardStar> _rewardStar;
  std::array<int, 3> bonusStarsArray{0, 0, 0};

  void SpawnMap(int map, SelectMapController* controller, gk::Transform* anchor);
  void Start() override;
  void Update() override { SetText(); }
  void SetText();
  void SetBtn();
  void SetDay();
  void SetTextLimitEnergy();
  void OnclickMode(int mode);
  void OnclickAddEnergy();
  void OnclickCloseBuyEnergy();
  void OnclickOKBuyEnergy();
  void OnclickCollectRewardStar(int chest);
  void SetBonus();
  void ShowInfoStage();
  int GetMaxEnergy() const { return maxEnergy; }
  void OnclickClose();
  void ShowReward(int type, int typeBonus, int typeInBonus, int numberBonus);
  void RunTimeInvokeShop();
  void RunTimeSingle();
  void SetTextTimeItem();
  gk::Transform* PointParent() const;
  void Toast(const char* term) const;
  bool Ticking() { return IsInvoking(kTick); }

  // Chest rewards by chest and difficulty (Easy, Hard): coins, gems, soul stones.
  static constexpr std::array<std::array<int, 2>, 3> kChestReward{{{1000, 1500}, {200, 300}, {1, 2}}};

 private:
  void HideCountdown();
};

// The one-frame button sound of the menu.
void WorldMapClick();
