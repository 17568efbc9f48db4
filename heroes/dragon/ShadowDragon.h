#pragma once
// Kind 2: bolts with a push of 250 and rapid attacks (every 0.2 s for 5 s of every 25 s, from 20 s
// after its start); from 1 star a grey clone of half its strength; from 2 stars the pike hero's
// shadow element; from 3 stars the shadow pike, whose blast hits every enemy within 10 of the
// field's centre for ten times its damage, 35 s after the start and then every 55 s.
#include "heroes/dragon/DragonController.h"

class ShadowDragon : public DragonController {
 public:
  static constexpr float kPush = 250;
  static constexpr Rapid kRapid{0.2f, 5, 20};
  static constexpr float kRapidFrom = 20;
  static constexpr float kShadowPikeAt = 30;
  static constexpr float kBlastAfter = 5;  // the shadow pike stands this long, then blasts
  static constexpr float kShadowPikeEvery = 50;
  static constexpr float kBlastReach = 10;
  static constexpr float kBlastFactor = 10;
  static constexpr float kCloneShare = 0.5f;
  static constexpr float kCloneOffset = -0.9f;
  static constexpr float kShadowPikeOffset = -0.2f;

  std::string clone;          // template: the clone dragon
  std::string cloneHeroPike;  // template: the shadow copy of the pike hero
  gk::Ref<gk::GameObject> heroP;

  void OnDestroy() override;  // a standing shadow pike goes with its dragon
  void InitStart() override;
  void AfterSetData() override;
  void DealDamage() override;
  void SpawnShadow();
  void LastSkill();
  void Exlode();
};
