#pragma once
// Easing curves: progress t in [0, 1] to eased progress (back and elastic overshoot, bounce
// touches 1 early). Every curve maps 0 to 0 and 1 to 1.
//
//   EaseValue(Ease::OutSine, 0.5f)   0.7071
#include <functional>

namespace gk {

enum class Ease {
  Unset,  // a tween's default: Tweens::defaultEase
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

float EaseValue(Ease ease, float t);  // t is clamped to [0, 1]; Unset counts as Linear here
const char* EaseName(Ease ease);       // "OutSine"
bool EaseFromName(const char* name, Ease& out);  // "OutSine", "outsine"; false when unknown

// A curve of the caller's (an editor curve, a wheel's slowdown): progress in, eased progress out.
using EaseCurve = std::function<float(float)>;

}  // namespace gk
