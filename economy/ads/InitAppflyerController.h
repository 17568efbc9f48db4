#pragma once
// Starts the attribution service when made: the developer key of the settings, no application
// id, then start. The game makes one per process, at start-up (AdsVideoController::MakeAtStartup).
#include "platform/core/Component.h"

class InitAppflyerController : public gk::Component {
 public:
  void Awake() override;
};
