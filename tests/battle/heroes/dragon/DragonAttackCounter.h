#pragma once
// Counts the attacks of the dragon on its object (each time its attack timer starts again) into a
// counter the test keeps.
#include "heroes/rules/DragonBody.h"
#include "platform/core/Component.h"

class DragonAttackCounter : public gk::Component {
 public:
  int* attacks = nullptr;
  void Update() override {
    auto* d = gameObject()->GetComponent<DragonBody>();
    if (d == nullptr || attacks == nullptr) return;
    if (d->crrTime < last_) ++*attacks;
    last_ = d->crrTime;
  }
  // Adds a counter to the dragon object `go` (none: nothing).
  static void On(gk::GameObject* go, int* attacks) {
    if (go != nullptr) go->AddComponent<DragonAttackCounter>()->attacks = attacks;
  }

 private:
  float last_ = 0;
};
