#pragma once
// The end of an effect template that has none of its own: it goes when its skeleton's first clip
// completes, or after `lifetime` seconds, whichever comes first (0: no timed end).
#include "platform/core/Component.h"

class EffectLifetime : public gk::Component {
 public:
  float lifetime = 0;          // seconds of scaled time
  bool endOnClipEnd = true;    // also go when the skeleton's clip completes

  void Start() override;
};
