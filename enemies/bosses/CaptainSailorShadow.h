#pragma once
// One shadow of the captain: it walks its route and hurts the player only by leaking. The true
// one of a trio stops, tired, for 2 s the first time a hit finds it below half health. Every way
// out of the battle (a kill, a leak, a zone, the clearing at a revive) counts for its trio; only a
// kill of the true one counts towards the captain's leaving.
#include "enemies/EnemiesController.h"

class CaptainSailor;

class CaptainSailorShadow : public EnemiesController {
 public:
  static constexpr float kTiredTime = 2.0f;
  static constexpr float kTellBelow = 50.0f;  // percent of health

  bool isTruth = false;
  bool realizeTruth = false;
  gk::Ref<CaptainSailor> captainSailor;  // weak: a missing captain is skipped

  void AnimationComplete(gk::TrackEntry& entry) override;
  void OnTriggerEnter2D(gk::Collider2D* other) override;
  void get_hit(float _damage, bool isEffect, HeroesController* heroCon) override;
  void Death(bool isAddGold) override;
  void DeathDestroy(bool isAddGold) override;

  void EndTired();

 private:
  void Leave(bool killed);
  bool counted_ = false;
};
