#pragma once
// Kind 4: three bolts per attack and rapid attacks (every 0.1 s for 10 s of every 30 s, from 20 s
// after its start); from 2 stars the pike hero's magic element; from 3 stars the black hole, which
// holds every enemy within 10 of the field's centre for 10 s and then hits it for ten times the
// dragon's damage, 30 s after the start and then every 60 s.
#include "heroes/dragon/DragonController.h"

class MagicDragon : public DragonController {
 public:
  static constexpr Rapid kRapid{0.1f, 10, 20};
  static constexpr float kRapidFrom = 20;
  static constexpr float kBlackHoleAt = 30;
  static constexpr float kHoldSeconds = 10;
  static constexpr float kBlackHoleEvery = 50;  // after the hole closes
  static constexpr float kReach = 10;
  static constexpr float kFactor = 10;
  static constexpr float kSpread = 0.2f;  // the side bolts aim this far off the target

  std::string blackHole;  // template
  gk::Ref<gk::GameObject> blHole;

  void OnDestroy() override;  // an open hole closes with its dragon (the pike sold meanwhile)
  void InitStart() override;
  void AfterSetData() override;
  void DealDamage() override;
  void LastSkill();
  void EndLastSkill();
};
