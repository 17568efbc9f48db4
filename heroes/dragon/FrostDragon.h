#pragma once
// Kind 1: bolts that freeze on 15 % of shots and the breath (at 4.5 units per second); from 2 stars
// the pike hero's ice element; from 3 stars a frost storm on every enemy 30 s after the start,
// then every 50 s.
#include "heroes/dragon/BreathDragon.h"

class FrostDragon : public BreathDragon {
 public:
  static constexpr float kBlowSpeed = 4.5f;
  static constexpr float kStormAt = 30;
  static constexpr float kStormEvery = 50;
  static constexpr float kFreezeSeconds = 2;

  FrostDragon() : BreathDragon(kBlowSpeed) {}
  void InitStart() override;
  void AfterSetData() override;
  void RunUpdate() override;
  void DealDamage() override;
  void CastSkillAll();
};
