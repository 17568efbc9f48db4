#include "battle/waves/ClipNextWave.h"
#include "state/events/EventKeys.h"

#include <cmath>

#include "battle/scene/UIGamePlayController.h"
#include "battle/waves/SpawnEnemies.h"
#include "platform/ui/Graphic.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"

std::string ClipNextWave::IconSpritePath(int kind) { return "UIGamePlay/IconNextWave" + std::to_string(kind); }

void ClipNextWave::Awake() {
  for (int k = 0; k < kIconKinds; ++k)
    if (!spriteIcon[static_cast<size_t>(k)]) spriteIcon[static_cast<size_t>(k)] = gk::Resources::LoadSprite(IconSpritePath(k));
}

void ClipNextWave::StartCountNextWave() {
  // A second start while it counts restarts it: one countdown per clip.
  if (run) StopCoroutine(run);
  run = {};
  stepsDone_ = 0;
  timeCount = kFullSeconds;
  if (clip) clip->fillAmount = 1;
  // The first tutorial waits for the tap.
  if (GameManager::tutorial != 0) run = StartCoroutine(CountDown());
}

gk::Routine ClipNextWave::CountDown() {
  while (stepsDone_ < kSteps) {
    ++stepsDone_;
    // Whole steps, so the time left is exact: 0.5 s left pays exactly 1 coin.
    timeCount = static_cast<float>(kSteps - stepsDone_) / 10.0f;
    if (clip) clip->fillAmount = timeCount / kFullSeconds;
    co_await gk::WaitForSeconds{kStepSeconds};
  }
  run = {};
  StopRun();
}

void ClipNextWave::OnclickMySelf() {
  // Only a shown icon calls a wave, so only then does the early call pay.
  if (!spawnEnemies || !spawnEnemies->IconShown()) return;
  const int bonus = static_cast<int>(std::ceil(timeCount * 2));
  EventManager::TriggerEvent(EventKeys::kCoinFly, &transform(), bonus);
  EventManager::TriggerEvent(EventKeys::kHitTeammate);
  StopRun();
}

void ClipNextWave::StopRun() {
  if (run) StopCoroutine(run);
  run = {};
  if (spawnEnemies) spawnEnemies->checkNextWave();
  if (uiGamePlay) uiGamePlay->HideIconNextWave();
}

void ClipNextWave::SetImageIcon(int kind) {
  if (!imgIcon || kind < 0 || kind >= kIconKinds) return;
  imgIcon->sprite = spriteIcon[static_cast<size_t>(kind)];
  imgIcon->SetNativeSize();
}
