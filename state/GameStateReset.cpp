/*
 * Puts GameManager's statics back first, then DataController's lists, each through its own
 * ResetToDefaults.
 */
#include "state/GameStateReset.h"

#include "state/DataController.h"
#include "state/GameManager.h"

void ResetGameState() {
  GameManager::ResetToDefaults();
  DataController::ResetToDefaults();
}
