// VIP points and the analytics events: static operations of GameManager that several screens call.
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/ui/UiKit.h"
#include "state/currency/VipLevelView.h"

// Adds VIP points, raises the level to match and announces a gain, and passes play events on to
// the analytics service. Points and level are stored before the pop-up is built, so a pop-up that
// cannot be placed does not undo them. Each event method drops its event when isAvailableAnalytics
// is false; nothing is queued for later.
void GameManager::CalculatorVIP(int pointVIP, gk::Transform* pointParent) {
  auto vip = DataController::GetInfoVip();
  if (vip == nullptr) return;  // logged by the lookup
  int oldLevel = vip->levelVIP;
  vip->pointVIP += pointVIP;
  // Entry i is the threshold of level i + 1, so starting at oldLevel tests the next level first:
  // from level 2, index 2 decides level 3. The loop runs on after a hit, letting one large gain
  // cross several levels.
  for (int i = oldLevel; i < 8 && i < static_cast<int>(maxPointVIP.size()); ++i)
    if (vip->pointVIP >= maxPointVIP[static_cast<size_t>(i)]) vip->levelVIP = i + 1;
  // The loop never lowers the level, so this returns when no threshold was crossed.
  if (vip->levelVIP <= oldLevel) return;
  // One pop-up, with the final level, however many levels were gained.
  gk::GameObject* popup = UiKit::Overlay(VipLevelView::kReachVipPath, pointParent);
  if (popup == nullptr) return;
  if (auto* view = popup->GetComponent<VipLevelView>()) view->SetVIP(vip->levelVIP);
}

void GameManager::LogLevelStart(int64_t levelIndex) {
  if (!isAvailableAnalytics) return;
  gk::Services::Analytics().LogLevelStart(levelIndex);
}

void GameManager::LogLevelEnd(int64_t levelIndex, const std::string& success) {
  if (!isAvailableAnalytics) return;
  gk::Services::Analytics().LogLevelEnd(levelIndex, success);
}

void GameManager::LogScoreStage(int64_t score) {
  if (!isAvailableAnalytics) return;
  gk::Services::Analytics().LogScore(score);
}

void GameManager::LogLose(int stage_id, int map_id, int mode_id) {
  if (!isAvailableAnalytics) return;
  gk::Services::Analytics().LogEvent("lose", {{"stage_id", stage_id}, {"map_id", map_id}, {"mode_id", mode_id}});
}

void GameManager::LogWin(int stage_id, int map_id, int mode_id) {
  if (!isAvailableAnalytics) return;
  gk::Services::Analytics().LogEvent("win", {{"stage_id", stage_id}, {"map_id", map_id}, {"mode_id", mode_id}});
}

void GameManager::LogTutorialComplete(int step_id) {
  if (!isAvailableAnalytics) return;
  gk::Services::Analytics().LogEvent("tutorial_complete", {{"step_id", step_id}});
}
