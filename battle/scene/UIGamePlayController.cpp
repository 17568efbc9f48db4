#include "battle/scene/UIGamePlayController.h"

#include "battle/waves/ClipNextWave.h"
#include "heroes/base/HeroesController.h"
#include "state/GameManager.h"
#include "platform/core/Object.h"

void UIGamePlayController::CheckDestroyHero(HeroesController* hero) {
  if (hero != nullptr) gk::Destroy(hero->gameObject());
}

void UIGamePlayController::CheckGold(int _numberCoin) { GameManager::totalCoinStage += _numberCoin; }

void UIGamePlayController::Win() {
  if (isLose || isWin) return;
  isWin = true;
}

void UIGamePlayController::ShowIconNextWave(int _type) {
  for (ClipNextWave* clip : {clipNextWave.Get(), clipNextWave2.Get(), clipNextWave3.Get()}) {
    if (clip == nullptr) continue;
    clip->SetImageIcon(_type);
    clip->gameObject()->SetActive(true);
    clip->StartCountNextWave();
  }
}

void UIGamePlayController::HideIconNextWave() {
  for (ClipNextWave* clip : {clipNextWave.Get(), clipNextWave2.Get(), clipNextWave3.Get()})
    if (clip != nullptr) clip->gameObject()->SetActive(false);
}
