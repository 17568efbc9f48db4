#pragma once
// The stage panel inside the stage window: the stage's title, cost, stars, rewards and enemies, and
// its three actions: the battle (through "Loading" into "GamePlay"), the raid of a three-star stage
// (a ticket and the energy, the result "UIGamePlay/systemWinRaid") and the purchase of raid tickets.
#include <array>
#include <string>
#include <vector>

#include "menu/tutorial/TutorialScreens.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

class WindowStage;
class TutorialController;

class InfoStageController : public gk::Component, public TutorialStagePanel {
 public:
  static constexpr int kTicketPrice = 30;
  static constexpr int kMaxTickets = 9999;  // the chosen count stops here, and with it the price
  static constexpr int kHardPlays = 2;

  int crrStage = 0;
  int numberEnergyCondition = 3;
  gk::Ref<gk::GameObject> pointParent;
  std::array<std::string, 3> textMode{"Easy", "Hard", "Hell"};
  gk::Ref<gk::Text> textStage, textNumberOpen, textNumberRaidTicket, textPriceRaidTicket, textEnergyCondition;
  std::array<gk::Ref<gk::Image>, 3> starStages;
  std::vector<gk::Ref<gk::Image>> imgEnemies;
  std::vector<gk::Ref<gk::GameObject>> allEnemies;
  gk::Ref<gk::Image> imgMaterial, imgPieceEquipment;
  gk::Ref<gk::GameObject> bonusGem, bonusTalent, bonusBookSkill;
  gk::Ref<gk::GameObject> btnRaid;
  gk::Ref<gk::GameObject> InfoBuyRaidTicket;
  gk::Ref<gk::GameObject> btnBattle;
  gk::Ref<WindowStage> windowStage;
  std::array<int, 3> energyCondition{3, 5, 8};
  int priceGem = 30;
  int numberRaidTicket = 1;

  gk::Ref<gk::GameObject> tu;  // the tutorial pointer while one is shown
  gk::Ref<TutorialController> tutorialCon;

  void SetInfoStage(gk::Transform* anchor);
  void OnclickBattle() override;
  // At stage 10 of the tutorial: the pointer on the battle button (listener form), on step 3.
  void ProgressTutorial();
  void TutorialBattle();
  void ShowTutorial(gk::GameObject* target);
  void OpenGamePlay();
  void OnclickRaid();
  void WinRaid();
  void OnclickClose();
  void OnclickAdd();
  void SetInfoBuyRaidTicket();
  void OnclickAddNumberRaidTicket();
  void OnclickMinusNumberRaidTicket();
  void OnclickBuyRaidTicket();
  void OnclickCloseBuyRaidTicket();
  void SetPriceRaidTicket();
  void NotificationEnergy();
  void NotificationTurn();
  void NotificationTicket();
  void SetButtonRaid();
  void SetTextStage();
  void SetStar();
  void SetBonus();
  void SetEnemiesStage();

  static bool ValidStage(int stage);
  // "Stage m-s (Easy)" in the current language.
  static std::string StageTitle(int stage, const std::string& modeName);
  bool battleStarted() const { return battleStarted_; }
  gk::GameObject* RaidResult() const { return raidResult_.Get(); }

 private:
  int Mode() const;
  int StarsHere() const;
  int MaxEnergy() const;
  void Toast(const char* term);
  void Spend();
  gk::Transform* PointParent() const;
  bool battleStarted_ = false;
  gk::Ref<gk::GameObject> raidResult_;
};
