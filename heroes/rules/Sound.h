#pragma once
// Plays one of the sound service's effects when the service exists (headless tests have none).
#include "state/sound/AudioController.h"

namespace hero_rules {

inline void Play(void (AudioController::*sound)()) {
  if (AudioController* audio = AudioController::Instance.Get()) (audio->*sound)();
}

}  // namespace hero_rules
