#pragma once
// Every template of game state, folder by folder: the pop-ups (state/popups/PopupTemplates.h), the
// settings board and nickname dialog (state/settings/SettingsTemplates.h) and the cloud's waiting
// overlay (state/cloud/CloudTemplates.h). Each folder's table holds its paths and builders.
#include "state/settings/SettingsTemplates.h"

class StateTemplates {
 public:
  static void Register();
  static constexpr int kAvatarCount = SettingsTemplates::kAvatarCount;
};
