/*
 * Hides the panel by deactivating its whole game object.
 */
#include "battle/widgets/CircleUpgrade.h"

#include "platform/core/Object.h"

void CircleUpgrade::HideCircle() { gameObject()->SetActive(false); }
