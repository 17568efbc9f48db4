#pragma once
// A multi-purpose animated object: its `type` picks a motion when it starts (spins, pulses, rises,
// grows); some motions end the object, which then creates `eff` where it stood. Also carries the
// soul mage's souls along a path (DoToPath).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class BulletRotate : public gk::Component {
 public:
  int type = 0;     // template
  std::string eff;  // created where the object ends (template, may be empty)
  gk::Transform* trans = nullptr;
  gk::Ref<gk::Component> heroSoulMage;  // the soul mage to report to

  void Awake() override;
  void Start() override;
  // Sends the object along a Catmull-Rom path over 0.5 s; at the end, when the soul mage still
  // exists, `completePath` runs (the soul mage's own step), then the object goes (without `eff`).
  void DoToPath(const std::vector<gk::Vector3>& pointPath, gk::Component* _heroSoulMage,
                std::function<void()> completePath);
  void CompletePath();
  void DestroyObject();

 private:
  std::function<void()> completePath_;
  bool ended_ = false;
};
