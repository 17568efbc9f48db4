#include "heroes/rules/Circle.h"

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"

namespace hero_rules {

std::vector<gk::Ref<gk::Collider2D>> CircleHits(gk::Vector2 center, float radius, const char* layer) {
  std::vector<gk::Ref<gk::Collider2D>> out;
  for (gk::Collider2D* c : gk::Physics2D::OverlapCircleAll(center, radius, gk::LayerMask::GetMask(layer))) out.emplace_back(c);
  return out;
}

void CircleHitsInto(gk::Vector2 center, float radius, int mask, std::vector<gk::Ref<gk::Collider2D>>& out) {
  static std::vector<gk::Collider2D*> found;
  gk::Physics2D::OverlapCircleNonAlloc(center, radius, found, mask);
  // A unit asks every frame and mostly finds what it found the frame before: the handles it holds
  // for those stay, and only the rest are made anew.
  size_t same = 0;
  while (same < out.size() && same < found.size() && out[same].Get() == found[same]) ++same;
  out.resize(same);
  for (size_t i = same; i < found.size(); ++i) out.emplace_back(found[i]);
}

void CircleHitsInto(gk::Vector2 center, float radius, const char* layer, std::vector<gk::Ref<gk::Collider2D>>& out) {
  CircleHitsInto(center, radius, gk::LayerMask::GetMask(layer), out);
}

int HeldMasks::Of(const char* layer) {
  if (table_ != gk::LayerMask::TableVersion()) {
    held_.clear();
    table_ = gk::LayerMask::TableVersion();
  }
  for (const Held& h : held_)
    if (h.layer == layer) return h.mask;
  const int mask = gk::LayerMask::GetMask(layer);
  held_.push_back({layer, mask});
  return mask;
}

}  // namespace hero_rules
