#pragma once
// Tween shortcuts on skeletons: the skeleton's tint and alpha. The target is the component and
// the tween dies with its object. (The canvas skeleton is a widget: DOFade / DOColor of
// UiTweens.h fade its widget colour, which multiplies the tint.)
//
//   DOFade(skeleton, 0, 0.5f)                 alpha of the skeleton's colour
//   DOColor(skeleton, {1, 0, 0, 1}, 0.2f)     tint
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace gk {

class SkeletonAnimation;

Tween DOFade(SkeletonAnimation* skeleton, float alpha, float duration);
Tween DOColor(SkeletonAnimation* skeleton, Color end, float duration);

}  // namespace gk
