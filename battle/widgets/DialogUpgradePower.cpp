/*
 * Hiding the dialog means deactivating the game object it belongs to.
 */
#include "battle/widgets/DialogUpgradePower.h"

#include "platform/core/Object.h"

void DialogUpgradePower::HideUITypeUpgrade() { gameObject()->SetActive(false); }
