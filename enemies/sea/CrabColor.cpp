/*
 * Adds one step to dying: the gem is instantiated before the base death runs.
 */
#include "enemies/sea/CrabColor.h"

#include "platform/core/Scene.h"

void CrabColor::Death(bool isAddGold) {
  if (!isRemoved && !effAttack.empty()) gk::Instantiate(effAttack, transform().position());
  EnemiesController::Death(isAddGold);
}
