/*
 * Writes world z from world y at start and on later frames.
 */
#include "state/popups/AutoSorting.h"

#include <cmath>

#include "platform/core/Object.h"

// At y = -4 an effect gets z = -2, other objects -0.4.
float AutoSorting::FrameDepth(float y, bool effect) { return effect ? -(std::fabs(y) / 2.0f) : y / 10.0f; }

void AutoSorting::Start() {
  gk::Vector3 p = trans->position();
  trans->SetPosition({p.x, p.y, StartDepth(p.y)});
}

void AutoSorting::Update() {
  if (isStatic) return;
  gk::Vector3 p = trans->position();
  trans->SetPosition({p.x, p.y, FrameDepth(p.y, isEffect)});
}
