/*
 * Builds colour and alpha tweens whose getter and setter work on the skeleton through the raw
 * component pointer.
 */
#include "platform/tween/SkeletonTweens.h"

#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"

namespace gk {

// A null skeleton logs an error and yields a default Tween.
Tween DOFade(SkeletonAnimation* sk, float alpha, float duration) {
  if (sk == nullptr) {
    LogError("DOFade: no skeleton to tween");
    return {};
  }
  Tween t = Tweens::To([sk] { return sk->skeleton().a; }, [sk](float v) { sk->skeleton().a = v; }, alpha, duration);
  // The link ends the tween with the object, since the lambdas hold `sk` without owning it.
  t.SetTarget(sk).SetLink(sk->gameObject());
  return t;
}

Tween DOColor(SkeletonAnimation* sk, Color end, float duration) {
  if (sk == nullptr) {
    LogError("DOColor: no skeleton to tween");
    return {};
  }
  Tween t = Tweens::To([sk] { return sk->skeleton().GetColor(); }, [sk](Color c) { sk->skeleton().SetColor(c); }, end, duration);
  t.SetTarget(sk).SetLink(sk->gameObject());
  return t;
}

}  // namespace gk
