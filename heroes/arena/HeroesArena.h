#pragma once
// The arena fighter component, as far as the battle's effect objects use it: damage intake, a
// burn and a stun. The arena subsystem grows it into the full fighter.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class HeroesArena : public gk::Component {
 public:
  static constexpr int kBurnTicks = 10;
  static constexpr float kBurnDamage = 40.0f;

  float healthMax = 0;
  float currentHealth = 0;
  int teamID = 0;
  bool isStun = false;
  bool isDeath = false;
  float speedFactor = 1;  // 0 while stunned
  int countFire = 0;
  gk::Ref<gk::GameObject> effFire, effStun;

  virtual void get_hit(float damage, bool isEffect);
  void ShowEffectFire();
  void Burn();
  void Stun(float time);
  void EndStun();
};
