#pragma once
// Registers the tutorial pointer's template "Tutorial" (TutorialController.h).
#include "platform/core/Object.h"

struct TutorialTemplates {
  static void Register();
  static void BuildPointer(gk::GameObject& root);
};
