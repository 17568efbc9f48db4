/*
 * Keeps a list of objects without duplicates; both the add and the remove also drop entries whose
 * object has gone.
 */
#include "battle/grid/PointWaterPirate.h"

#include <algorithm>

namespace {

void PurgeDestroyed(std::vector<gk::Ref<gk::GameObject>>& list) {
  // Runs from the back, so an erase shifts only entries already checked.
  for (size_t i = list.size(); i-- > 0;)
    if (!list[i]) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace

void PointWaterPirate::AddToList(gk::GameObject* obj) {
  PurgeDestroyed(listTarget);
  if (obj == nullptr) return;
  if (std::ranges::none_of(listTarget, [obj](const gk::Ref<gk::GameObject>& e) { return e.Get() == obj; }))
    listTarget.emplace_back(obj);
}

void PointWaterPirate::RemoveToList(gk::GameObject* obj) {
  std::erase_if(listTarget, [obj](const gk::Ref<gk::GameObject>& e) { return e.Get() == obj; });
  PurgeDestroyed(listTarget);
}
