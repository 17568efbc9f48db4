/*
 * Each of the four panels hides by deactivating the game object its component sits on, and keeps
 * no state of its own.
 */
#include "battle/widgets/BattlePanels.h"

#include "platform/core/Object.h"

void DialogBuild::HideUITypeBuild() { gameObject()->SetActive(false); }
void CircleUpgrade::HideCircle() { gameObject()->SetActive(false); }
void DialogUpgradePower::HideUITypeUpgrade() { gameObject()->SetActive(false); }
void DialogInfo::HideUIInformation() { gameObject()->SetActive(false); }
