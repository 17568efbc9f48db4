/*
 * Hides the dialog by deactivating the game object that carries it.
 */
#include "battle/widgets/DialogBuild.h"

#include "platform/core/Object.h"

void DialogBuild::HideUITypeBuild() { gameObject()->SetActive(false); }
