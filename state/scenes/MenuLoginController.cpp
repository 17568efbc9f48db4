/*
 * Runs a smaller title that repairs empty time stamps in Awake, before its label starts to pulse,
 * and hands the start button to TitleStartup.
 */
#include "state/scenes/MenuLoginController.h"

#include "platform/core/Log.h"
#include "state/GameManager.h"
#include "state/scenes/MenuController.h"
#include "state/save/SaveGameController.h"
#include "state/scenes/TitleStartup.h"

void MenuLoginController::Awake() { FixTime(); }

void MenuLoginController::Start() {
  PulseTapToPlay(TapToPlay);
}

void MenuLoginController::FixTime() {
  SaveGameController::FixTime();
  gk::LogInfo(std::to_string(GameManager::giftCollect.size()));
}

void MenuLoginController::OnclickStart() { TitleStartup::StartRouting(false); }
