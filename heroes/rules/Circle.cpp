#include "heroes/rules/Circle.h"

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"

namespace hero_rules {

std::vector<gk::Ref<gk::Collider2D>> CircleHits(gk::Vector2 center, float radius, const char* layer) {
  std::vector<gk::Ref<gk::Collider2D>> out;
  for (gk::Collider2D* c : gk::Physics2D::OverlapCircleAll(center, radius, gk::LayerMask::GetMask(layer))) out.emplace_back(c);
  return out;
}

namespace {
// The handle is to this very collider: same place and same life (the place may have been freed
// and taken by another since). The places are compared first, so a mismatch reads neither object.
bool Holds(const gk::Ref<gk::Collider2D>& ref, const gk::Collider2D* c) {
  return ref.raw() == c && ref.token().get() == c->lifeToken().get();
}
}  // namespace

void CircleHitsInto(gk::Vector2 center, float radius, int mask, std::vector<gk::Ref<gk::Collider2D>>& out) {
  static std::vector<gk::Collider2D*> found;
  gk::Physics2D::OverlapCircleNonAlloc(center, radius, found, mask);
  // A unit asks every frame and mostly finds what it found the frame before, less the oldest that
  // walked out and plus newcomers (both lists are in creation order): the handles it holds for
  // those stay, and only the rest are made anew.
  if (!found.empty() && !out.empty() && !Holds(out.front(), found.front())) {
    for (size_t k = 1; k < out.size(); ++k)
      if (Holds(out[k], found.front())) {
        out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(k));
        break;
      }
  }
  size_t same = 0;
  while (same < out.size() && same < found.size() && Holds(out[same], found[same])) ++same;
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
