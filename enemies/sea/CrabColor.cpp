#include "enemies/sea/CrabColor.h"

#include "platform/core/Scene.h"

void CrabColor::Death(bool isAddGold) {
  if (!isRemoved && !effAttack.empty() && trans != nullptr) gk::Instantiate(effAttack, trans->position());
  EnemiesController::Death(isAddGold);
}
