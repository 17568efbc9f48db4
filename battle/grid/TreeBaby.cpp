/*
 * Grows a sapling on a self-repeating call. SetTimeMax starts RecoverHp, which invokes itself
 * again after each second and, when the last step is full, raises the event with the cell and
 * destroys the object.
 */
#include "battle/grid/TreeBaby.h"
#include "state/events/EventKeys.h"

#include <cmath>

#include "battle/grid/GridCell.h"
#include "battle/widgets/BarHpController.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"
#include "state/events/EventManager.h"

void TreeBaby::Awake() {
  if (!barHp) barHp = GetComponentInChildren<BarHpController>(true);
}

void TreeBaby::SetTimeMax(float t, GridCell* cell) {
  timeCooldown = 0;
  gridCell = cell;
  // A quarter of the time in whole seconds: 30 gives 7, so the four steps take 28 counts.
  timeMax = std::trunc(t * 0.25f);
  if (BarHpController* bar = barHp.Get()) bar->SetHpTreeBaby(timeMax);
  RecoverHp();
}

void TreeBaby::RecoverHp() {
  if (GameManager::isStartGame) timeCooldown += 1;
  if (timeCooldown >= timeMax) {
    countTime += 1;
    timeCooldown = 0;
    if (countTime < 4) {
      if (gk::SpriteRenderer* r = spriteRenderer.Get(); r != nullptr && countTime < static_cast<int>(spriteTree.size()))
        r->sprite = spriteTree[static_cast<size_t>(countTime)];
    } else {
      EventManager::TriggerEvent(EventKeys::kSpawnTreeBaby, gridCell.Get());
      gk::Destroy(gameObject());
      // Leaves before the next call is scheduled.
      return;
    }
  }
  if (BarHpController* bar = barHp.Get()) bar->SetClipHp(timeCooldown);
  GK_INVOKE(RecoverHp, 1.0f);
}
