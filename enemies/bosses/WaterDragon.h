#pragma once
// The water dragon: never walks. Every 15 s it surfaces at a random side of the field ("ready",
// 5 s), spits a water jet or breathes freezing breath along a lane swept from its mouth (5 s),
// then dives out of sight above the field (5 s). Every hero in the lane takes the jet's hit or is
// locked in breakable ice.
#include <string>
#include <vector>

#include "enemies/EnemiesController.h"

class WaterDragon : public EnemiesController {
 public:
  static constexpr float kPhase = 5.0f;      // ready, strike, dive: 5 s each
  static constexpr float kLeftX = -3.5f;     // facing right
  static constexpr float kRightX = 6.0f;     // facing left
  static constexpr float kMinY = 0.5f, kMaxY = 1.5f;
  static constexpr float kDiveY = 15.0f;
  static constexpr float kLaneWidth = 0.1f, kLaneHeight = 1.3f, kLaneLength = 4.5f, kLaneRise = 0.2f;
  static constexpr float kMouthX = 0.85f;

  // [SECTION] Fields, in declaration order
  int randomAttack = 0;  // last draw: 0 water jet, 1 freezing breath
  int randomPos = 0;     // last draw: 0 left side facing right, 1 right side facing left
  std::string effSkill;  // template: the breath effect (the jet is effAttack)
  bool isR = false;      // facing right
  std::vector<gk::GameObject*> hit;  // the heroes of the last lane query, good for that frame

  void Start() override;
  void Update() override {}  // no taunt fight
  void AnimationComplete(gk::TrackEntry& entry) override;
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e) override;

  void RandomPos();
  void RunReady();
  void AfterReady();
  void AfterAttack();
  void FlipEnemiesForcus(bool _isRight);

 private:
  void Strike(bool breath);
};
