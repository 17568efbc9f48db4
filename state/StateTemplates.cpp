/*
 * Passes one Register call on to the pop-up, settings and cloud tables in turn.
 */
#include "state/StateTemplates.h"

#include "state/cloud/CloudTemplates.h"
#include "state/popups/PopupTemplates.h"
#include "state/settings/SettingsTemplates.h"

void StateTemplates::Register() {
  PopupTemplates::Register();
  SettingsTemplates::Register();
  CloudTemplates::Register();
}
