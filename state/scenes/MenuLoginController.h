#pragma once
// The small title shown after a cloud restore: repeats the stamp repair and the start routing.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class MenuLoginController : public gk::Component {
 public:
  gk::Transform* TapToPlay = nullptr;

  void Awake() override;  // FixTime
  void Start() override;  // the tap-to-play pulse
  void FixTime();
  void OnclickStart();
};
