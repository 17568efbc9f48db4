#pragma once
// Kind 3: bolts that burn on 15 % of shots and the breath (at 5 units per second); from 2 stars the
// pike hero's fire element; from 3 stars the fire storm: after 30 s of running time, then 50 s of
// running time after each, the dragon sweeps the field three times and sets every enemy burning.
#include "heroes/dragon/BreathDragon.h"

class FireDragon : public BreathDragon {
 public:
  static constexpr float kBlowSpeed = 5;
  static constexpr float kStormEvery = 50;
  static constexpr float kStormHeadStart = 20;  // the first storm comes after 30 s

  float crrTimeBlowLast = kStormHeadStart;
  std::string effectBlowLast;  // template: the storm's breath, a visual
  gk::Ref<gk::GameObject> effBlowLast;
  int countFire = 0;

  FireDragon() : BreathDragon(kBlowSpeed) {}
  void AfterSetData() override;
  void RunUpdate() override;
  void DealDamage() override;
  void BlowEffectLastSkill();
  void BlowLoop();
  void DeleteEff();
  void CompleteFireLastSkill();

 private:
  void StormBreath(gk::Vector3 at, bool mirrored);
};
