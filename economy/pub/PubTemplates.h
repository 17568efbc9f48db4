#pragma once
// The tavern's template; the folder's one registration.
// The screen's path is the hub's (HubPaths).
#include "menu/hub/HubPaths.h"

struct PubTemplates {
  static constexpr const char* kSystemPub = HubPaths::kPub;
  static void Register();
};
