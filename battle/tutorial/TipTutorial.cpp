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
      if (holding_ && keptIsStop_) {
        // Frozen by something else before the tip came: it stays frozen for that to release.
        GameManager::isStop = true;
        gk::Time::timeScale = keptTimeScale_;
        break;
      }
      GameManager::isStop = false;
      if (holding_) gk::Time::timeScale = keptTimeScale_;
      // Closing the tip presses the speed button for the player: 1 becomes 2.5, 2.5 becomes 1.
      if (tutorial != nullptr) tutorial->SetTimeScale();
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
