#pragma once
// The enemies on the pirate water: listed between the first spot they cross and the closing spot.
// The pirate assassin attacks from this list.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class PointWaterPirate : public gk::Component {
 public:
  std::vector<gk::Ref<gk::GameObject>> listTarget;

  void AddToList(gk::GameObject* obj);
  void RemoveToList(gk::GameObject* obj);
};
