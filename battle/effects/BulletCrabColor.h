#pragma once
// The gem a dying crab drops: every enemy entering it gets the gem buff of `type`; gone after 20 s.
#include "platform/core/Component.h"
#include "platform/physics/Collider2D.h"

class BulletCrabColor : public gk::Component, public gk::TriggerListener {
 public:
  static constexpr float kLifetime = 20.0f;
  int type = 0;  // template: 0 speed, 1 armour, 2 heals, 3 shield

  void Start() override;
  void OnTriggerEnter2D(gk::Collider2D* other) override;
  unsigned triggerEvents() const override { return kEnter; }  // no stay or exit handler
};
