#include "battle/tutorial/TipTutorial.h"

#include "battle/tutorial/TutorialGamePlay.h"
#include "platform/core/Time.h"
#include "state/GameManager.h"
#include "state/sound/AudioController.h"

void TipTutorial::SetTutorialGP(TutorialGamePlay* tutorialGP) { tutorialGameplay = tutorialGP; }

void TipTutorial::HoldBattle() {
  if (!holding_) {
    holding_ = true;
    keptTimeScale_ = gk::Time::timeScale;
    keptIsStop_ = GameManager::isStop;
  }
  GameManager::isStop = true;
  gk::Time::timeScale = 0;
}

void TipTutorial::OnclickClose() {
  if (gameObject()->IsDestroying()) return;  // a second tap in the same frame
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundButtonAll();
  TutorialGamePlay* tutorial = tutorialGameplay.Get();
  switch (type) {
    case kTypeEnemy:
      if (holding_) {
        GameManager::isStop = keptIsStop_;
        gk::Time::timeScale = keptTimeScale_;
      } else {
        // Not opened by an enemy: only the freeze an enemy tip sets is lifted.
        GameManager::isStop = false;
      }
      break;
    case kTypeUpgrade:
      GameManager::LogTutorialComplete(9);
      if (tutorial != nullptr) tutorial->TutorialNextWave();
      break;
    case kTypeStart:
      if (tutorial != nullptr) tutorial->TutorialSword();
      break;
    default:
      break;
  }
  gk::Destroy(gameObject());
}
