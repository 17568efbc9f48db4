/*
 * Looks around the spot on each update for one "Enemy" collider and adds its object to the linked
 * list or removes it; finding none leaves the list alone.
 */
#include "battle/grid/WaterPirate.h"

#include "battle/grid/PointWaterPirate.h"
#include "platform/physics/Physics2D.h"

void WaterPirate::Update() {
  ::PointWaterPirate* list = PointWaterPirate.Get();
  if (list == nullptr) return;
  gk::Vector3 p = transform().position();
  gk::Collider2D* found = gk::Physics2D::OverlapBox({p.x, p.y}, {1, 1}, 0, gk::LayerMask::GetMask("Enemy"));
  hit = found != nullptr ? found->gameObject() : nullptr;
  if (!hit) return;
  if (type == 0) {
    list->AddToList(hit.Get());
  } else {
    list->RemoveToList(hit.Get());
  }
}
