#pragma once
// A circle query kept as safe references, as the units keep their `hit` lists across frames.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider2D.h"

namespace hero_rules {

// The colliders of the named physics layer within `radius` of `center`, in query order.
std::vector<gk::Ref<gk::Collider2D>> CircleHits(gk::Vector2 center, float radius, const char* layer);
// The same into `out` (cleared first). Units ask every frame: the lists keep their room.
void CircleHitsInto(gk::Vector2 center, float radius, int mask, std::vector<gk::Ref<gk::Collider2D>>& out);
void CircleHitsInto(gk::Vector2 center, float radius, const char* layer, std::vector<gk::Ref<gk::Collider2D>>& out);

// The masks of the layers a unit asks about every frame, each resolved from its name once and
// again only after the layer table changed. Names are compared by address: pass literals (or
// names that live as long as the holder). Owned by the unit, so nothing outlives it.
class HeldMasks {
 public:
  int Of(const char* layer);

 private:
  struct Held {
    const char* layer;
    int mask;
  };
  std::vector<Held> held_;
  uint64_t table_ = 0;
};

}  // namespace hero_rules
