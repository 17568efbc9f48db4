#include "state/popups/NotificationFrame.h"

#include <cmath>

#include "platform/core/Object.h"

void NotificationFrame::Fit() {
  gk::Transform* parent = transform().parent();
  if (parent == nullptr) return;
  float sx = parent->localScale.x;
  // A zero or broken factor would blow the frame up; keep the content as it is then.
  if (!std::isfinite(sx) || std::fabs(sx) < 1e-3f) return;
  transform().localScale.x = 1.0f / sx;
}
