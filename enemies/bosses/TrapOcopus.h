#pragma once
// A tentacle trap the sea monster lays on the ship (layer "TrapOcopus"). Every 5 s it strikes the
// heroes just below it; a repair sailor's hit removes it and gives the ship back some health.
// Traps are no enemies: they delay no wave and outlive the monster.
#include "platform/anim/Skeleton.h"
#include "platform/core/Component.h"

class TrapOcopus : public gk::Component {
 public:
  static constexpr float kEvery = 5;
  static constexpr float kReach = 0.6f;
  static constexpr float kBelow = 0.35f;

  gk::SkeletonAnimation* skeletonHand = nullptr;
  float damage = 0;

  void Start() override;
  void SetDamage(float _damage);  // truncated toward zero
  void AttackHero();
  void DestroyMySefl();  // raises "SaveShip", then the trap is destroyed

 private:
  void AnimationComplete(gk::TrackEntry& entry);
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e);
};
