/*
 * Deactivates the panel's game object, not just this component.
 */
#include "battle/widgets/DialogInfo.h"

#include "platform/core/Object.h"

void DialogInfo::HideUIInformation() { gameObject()->SetActive(false); }
