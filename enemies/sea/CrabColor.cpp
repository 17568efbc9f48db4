#include "enemies/sea/CrabColor.h"

#include "platform/core/Scene.h"

void CrabColor::DropGem() {
  if (isRemoved || effAttack.empty() || trans == nullptr) return;
  gk::Instantiate(effAttack, trans->position());
}

void CrabColor::Death(bool isAddGold) {
  DropGem();
  EnemiesController::Death(isAddGold);
}

void CrabColor::DeathDestroy(bool isAddGold) {
  // Leaking or being cleared is no death: no gem.
  EnemiesController::DeathDestroy(isAddGold);
}
