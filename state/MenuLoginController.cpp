/*
 * Runs SaveGameController::FixTime in Awake, before Start begins the label's pulse, and hands a
 * press on start to TitleStartup::StartRouting with false.
 */
#include "state/MenuLoginController.h"

#include "platform/core/Log.h"
#include "state/GameManager.h"
#include "state/MenuController.h"
#include "state/SaveGameController.h"
#include "state/TitleStartup.h"

void MenuLoginController::Awake() { FixTime(); }

void MenuLoginController::Start() {
  PulseTapToPlay(TapToPlay);
}

void MenuLoginController::FixTime() {
  SaveGameController::FixTime();
  gk::LogInfo(std::to_string(GameManager::giftCollect.size()));
}

void MenuLoginController::OnclickStart() { TitleStartup::StartRouting(false); }
