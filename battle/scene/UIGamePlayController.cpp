#include "battle/scene/UIGamePlayController.h"

#include "battle/waves/ClipNextWave.h"
#include "battle/waves/SpawnEnemies.h"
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
  ClipNextWave* clips[] = {clipNextWave.Get(), clipNextWave2.Get(), clipNextWave3.Get()};
  const int way = spawnEnemies ? spawnEnemies->way : 0;
  const int shown = way == 3 ? 3 : (way == 1 ? 2 : 1);
  for (int k = 0; k < 3; ++k) {
    if (clips[k] == nullptr) continue;
    clips[k]->SetImageIcon(_type);
    if (k >= shown) continue;
    clips[k]->gameObject()->SetActive(true);
    clips[k]->StartCountNextWave();
  }
}

void UIGamePlayController::HideIconNextWave() {
  for (ClipNextWave* clip : {clipNextWave.Get(), clipNextWave2.Get(), clipNextWave3.Get()})
    if (clip != nullptr) clip->gameObject()->SetActive(false);
}
