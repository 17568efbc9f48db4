#include "heroes/rules/Circle.h"

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"

namespace hero_rules {

std::vector<gk::Ref<gk::Collider2D>> CircleHits(gk::Vector2 center, float radius, const char* layer) {
  std::vector<gk::Ref<gk::Collider2D>> out;
  for (gk::Collider2D* c : gk::Physics2D::OverlapCircleAll(center, radius, gk::LayerMask::GetMask(layer))) out.emplace_back(c);
  return out;
}

}  // namespace hero_rules
