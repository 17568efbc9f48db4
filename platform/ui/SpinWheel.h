#pragma once
// The settings of a prize wheel, kept on the wheel's object in the scene; the screen that turns the
// wheel reads them and draws, turns and rewards by itself.
//
//   auto* cfg = wheel->AddComponent<SpinWheel>();
//   cfg->segments = 8; cfg->fullTurns = 5; cfg->durationSeconds = 4;
//   cfg->curve = [](float t) { return EaseValue(Ease::OutQuart, t); };
//   float share = cfg->Evaluate(0.5f);   // 0..1 of the travel at half the time
#include <algorithm>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/tween/Ease.h"

namespace gk {

class SpinWheel : public Component {
 public:
  int segments = 8;            // prize segments, equal in size
  int fullTurns = 5;           // whole turns before the wheel settles
  int durationSeconds = 4;     // length of one spin, whole seconds (scaled time)
  EaseCurve curve;             // 0..1 -> 0..1; empty: out-quart (fast start, long slow end)
  std::string tickSound = "Sounds/wheelTick";  // played as a segment passes the pointer

  // The curve at t (clamped to 0..1). A curve that leaves 0..1 is clamped too, so a wheel never
  // turns backwards past its start or beyond its end.
  float Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    const float v = curve ? curve(t) : EaseValue(Ease::OutQuart, t);
    return std::clamp(v, 0.0f, 1.0f);
  }
  std::shared_ptr<AudioClip> TickClip() const { return AudioClip::Load(tickSound); }
};

}  // namespace gk
