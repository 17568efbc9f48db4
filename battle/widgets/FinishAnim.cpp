/*
 * Counts skeleton completions from Start on and destroys the object once the count has reached
 * maxAnim.
 */
#include "battle/widgets/FinishAnim.h"

#include "platform/anim/Skeleton.h"

void FinishAnim::Start() {
  countAnim = 0;
  // A skeleton assigned beforehand wins; the lookup only fills an empty one.
  if (!skeleton) skeleton = GetComponent<gk::SkeletonAnimation>();
  if (gk::SkeletonAnimation* s = skeleton.Get())
    s->state().AddCompleteListener([this](gk::TrackEntry&) { OnComplete(); }, this);
}

void FinishAnim::OnComplete() {
  // Tested before counting: with maxAnim 2 the counts 0 and 1 pass and the third completion
  // destroys.
  if (countAnim >= maxAnim) gk::Destroy(gameObject());
  countAnim += 1;
}

void FinishAnimGraphic::Start() {
  countAnim = 0;
  if (!skeleton) skeleton = GetComponent<gk::SkeletonGraphic>();
  if (gk::SkeletonGraphic* s = skeleton.Get())
    s->state().AddCompleteListener([this](gk::TrackEntry&) { OnComplete(); }, this);
}

void FinishAnimGraphic::OnComplete() {
  if (countAnim >= maxAnim) gk::Destroy(gameObject());
  countAnim += 1;
}
