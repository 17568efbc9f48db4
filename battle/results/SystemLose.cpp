/*
 * Shows the defeat, reports it to the missions and the log, and offers three ways out. Each exit
 * stores its own indexLoading and then loads the same loading scene, so the index must be set
 * first. The replay is the only exit with a price, and it spends the energy before it leaves.
 */
#include "battle/results/SystemLose.h"
#include "state/events/EventKeys.h"

#include <algorithm>

#include "battle/BattlePaths.h"
#include "battle/results/BattleAdsGateway.h"
#include "battle/results/StageRewardDialog.h"
#include "platform/core/Scene.h"
#include "platform/i18n/Localization.h"
#include "state/GameManager.h"
#include "state/currency/CurrencyManager.h"
#include "state/events/EventManager.h"
#include "state/events/MissionIds.h"
#include "state/sound/AudioController.h"

void SystemLose::SetParam(gk::Transform* _pointParent) {
  pointParent = _pointParent != nullptr ? _pointParent->gameObject() : nullptr;
}

void SystemLose::Awake() {
  // Modes outside the list take the nearest entry: mode 5 uses index 2 and costs 8 energy. The
  // list must hold at least one entry for the clamp to have a valid range.
  const int mode = std::clamp(GameManager::key_modeStage, 0, static_cast<int>(energyCondition.size()) - 1);
  numberEnergyCondition = energyCondition[static_cast<size_t>(mode)];
}

void SystemLose::Start() {
  if (AudioController* audio = AudioController::Instance.Get()) audio->SoundLose();
  gk::Ref<SystemLose> self(this);
  // The advertisement waits for the banner. The callback holds a Ref rather than a bare pointer,
  // so it does nothing if the dialog is gone by then.
  SlideBanner(imgLose.Get(), kBannerY, this, [self] {
    if (SystemLose* l = self.Get()) l->ShowAds();
  });
  TurnLight(light.Get(), this);
  EventManager::TriggerEvent(EventKeys::kMissionSystem, SystemMissionId::kStagesLost, 1);
  LogEventLose();
}

void SystemLose::ShowAds() { EndOfBattleAds::ShowAds(showAdsCon.Get(), true); }

void SystemLose::LogEventLose() {
  const int stage = GameManager::stage;
  // Stage and map are logged counting from 1: stage index 30 becomes stage 7 of map 3.
  GameManager::LogLose(stage % 12 + 1, stage / 12 + 1, GameManager::key_modeStage);
}

void SystemLose::OnclickHome() {
  GameManager::indexLoading = 0;
  gk::SceneManager::LoadScene(BattlePaths::kLoading);
}

void SystemLose::OnclickContinue() {
  GameManager::indexLoading = 1;
  gk::SceneManager::LoadScene(BattlePaths::kLoading);
}

void SystemLose::OnclickReplay() {
  // If the energy cannot be spent, a notice appears and the dialog stays open with its other
  // exits.
  if (!CurrencyManager::Spend(GameManager::totalEnergy, numberEnergyCondition)) {
    gk::GameObject* parent = pointParent.Get();
    GameManager::ShowNotification(gk::Localization::Get("Notification/Notifice_DontHaveTurn"),
                                  parent != nullptr ? &parent->transform() : nullptr);
    return;
  }
  GameManager::indexLoading = 2;
  gk::SceneManager::LoadScene(BattlePaths::kLoading);
}
