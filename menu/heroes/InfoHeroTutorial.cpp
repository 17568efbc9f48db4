// The hero detail's part of the first run: level-up (stage 4), equipment (5), skill (6) and the
// back button (10). Every pointer is in overlay form and stands on its own row's step, so after a
// restart the pointer the screen shows is the one its tap performs.
#include "menu/heroes/InfoHero.h"
#include "menu/heroes/SystemHeroController.h"
#include "menu/items/ItemEquipHero.h"
#include "menu/tutorial/TutorialController.h"
#include "menu/tutorial/TutorialSteps.h"
#include "platform/core/Scene.h"
#include "state/GameManager.h"

void InfoHero::ProgressTutorial() {
  switch (TutorialSteps::ReadStage()) {
    case 4: TutorialUpgradeLevelUp(); break;
    case 5: TutorialEquipment(); break;
    case 6: TutorialUpgradeSkill(); break;
    default: break;
  }
}

void InfoHero::ShowTutorial(gk::GameObject* target, int step, const char* direction, int idText) {
  // The equipment step may have ended the tutorial; the scene is on its way to the hub.
  if (closed_ || GameManager::tutorial == TutorialSteps::kFinished) return;
  tutorialCon = TutorialController::Point(PointParent(), target, TutorialController::Form::Overlay, step,
                                          [this](TutorialController& con) { con.InfoHeroTut(this); });
  if (TutorialController* con = tutorialCon.Get(); con != nullptr && direction != nullptr) con->SettextMain(direction, idText);
}

void InfoHero::TutorialUpgradeLevelUp() { ShowTutorial(btnUpgradeLevelUp.Get(), 2, "right", 10); }
void InfoHero::TutorialUpgradeLevelUp2() { ShowTutorial(btnUpgradeLevelUp2.Get(), 3, "right", 11); }
void InfoHero::TutorialEquipment() { ShowTutorial(btnEquipment.Get(), 2, "up", 12); }
void InfoHero::TutorialUpgradeSkill() { ShowTutorial(btnShowSkill.Get(), 2, "right", 14); }
void InfoHero::TutorialUpgradeSkill2() { ShowTutorial(btnUpgradeSkill1.Get(), 3, "right", 15); }

void InfoHero::TutorialEquipItem() {
  if (ItemEquipHero* card = itemTutorial.Get()) {
    ShowTutorial(card->btnEquip.Get(), 3, "right", 13);
    return;
  }
  GameManager::tutorial = TutorialSteps::kFinished;
  gk::SceneManager::LoadScene("Main");
}

void InfoHero::BtnComeBack(int step) {
  switch (step) {
    case 0:
      TutorialController::ComeBack(btnUpgradeLevelUp.Get(), pointBtnUpgradeLevelUp.Get());
      TutorialUpgradeLevelUp2();
      break;
    case 1:
      if (gk::GameObject* panel = systemLevelUp.Get()) panel->SetActive(false);
      TutorialEquipment();
      break;
    case 2:
      TutorialController::ComeBack(btnEquipment.Get(), pointEquipment.Get());
      GK_INVOKE(TutorialEquipItem, kTutorialDelay);
      break;
    case 3: TutorialUpgradeSkill(); break;
    case 4:
      TutorialController::ComeBack(btnShowSkill.Get(), pointBgUpgradeSkill.Get());
      GK_INVOKE(TutorialUpgradeSkill2, kTutorialDelay);
      break;
    case 5: ShowTutorial(btnBack.Get(), 10); break;
    case 6:
      if (SystemHeroController* list = systemHero.Get()) list->TutorialBack();
      break;
    default: break;
  }
}
