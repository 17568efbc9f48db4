/*
 * Sets up to two independent endings on Start, a timer and a clip listener, and either one
 * destroys the object.
 */
#include "battle/effects/EffectLifetime.h"

#include "platform/anim/Skeleton.h"
#include "platform/core/Scene.h"

void EffectLifetime::Start() {
  if (lifetime > 0) gk::Destroy(gameObject(), lifetime);
  if (!endOnClipEnd) return;
  if (auto* sk = GetComponent<gk::SkeletonAnimation>())
    sk->state().AddCompleteListener([this](gk::TrackEntry&) { gk::Destroy(gameObject()); }, this);
}
