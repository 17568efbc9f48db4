#pragma once
// A circle query kept as safe references, as the units keep their `hit` lists across frames.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider2D.h"

namespace hero_rules {

// The colliders of the named physics layer within `radius` of `center`, in query order.
std::vector<gk::Ref<gk::Collider2D>> CircleHits(gk::Vector2 center, float radius, const char* layer);
// The same into `out` (cleared first). Units ask every frame: the lists keep their room.
void CircleHitsInto(gk::Vector2 center, float radius, const char* layer, std::vector<gk::Ref<gk::Collider2D>>& out);

}  // namespace hero_rules
