/*
 * Two timed calls schedule each other, so Start begins an endless one-second cycle between opaque
 * and fully transparent white.
 */
#include "state/popups/PointRedController.h"

void PointRedController::Awake() { image = GetComponent<gk::Image>(); }

void PointRedController::Start() { ColorNormal(); }

void PointRedController::ColorNormal() {
  if (gk::Image* img = image.Get()) img->color = {1, 1, 1, 1};
  GK_INVOKE(ColorZero, kVisibleSeconds);
}

void PointRedController::ColorZero() {
  if (gk::Image* img = image.Get()) img->color = {1, 1, 1, 0};
  GK_INVOKE(ColorNormal, kHiddenSeconds);
}
