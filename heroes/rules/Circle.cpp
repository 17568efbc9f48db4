#include "heroes/rules/Circle.h"

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"

namespace hero_rules {

std::vector<gk::Ref<gk::Collider2D>> CircleHits(gk::Vector2 center, float radius, const char* layer) {
  std::vector<gk::Ref<gk::Collider2D>> out;
  for (gk::Collider2D* c : gk::Physics2D::OverlapCircleAll(center, radius, gk::LayerMask::GetMask(layer))) out.emplace_back(c);
  return out;
}

void CircleHitsInto(gk::Vector2 center, float radius, const char* layer, std::vector<gk::Ref<gk::Collider2D>>& out) {
  static std::vector<gk::Collider2D*> found;
  gk::Physics2D::OverlapCircleNonAlloc(center, radius, found, gk::LayerMask::GetMask(layer));
  out.clear();
  for (gk::Collider2D* c : found) out.emplace_back(c);
}

}  // namespace hero_rules
