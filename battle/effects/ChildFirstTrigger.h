#pragma once
// A child striker spawned by a projectile's first hit: on each "attack" event it hits the opponents
// closer than 1.2 (arena 1.0) on its facing side; it goes when any of its animations completes.
#include "platform/core/Component.h"

namespace gk {
class SkeletonAnimation;
class TrackEntry;
struct AnimEvent;
}  // namespace gk

class ChildFirstTrigger : public gk::Component {
 public:
  static constexpr float kReach = 1.2f;
  static constexpr float kReachArena = 1.0f;

  int teamID = 0;
  float damage = 0;
  bool isRight = true;
  bool isArena = false;
  gk::SkeletonAnimation* skeletonChild = nullptr;

  void SetDamage(float _damage, bool _isRight);
  void SetDamageArena(float _damage, bool _isRight, int _teamID);

  void Start() override;
  virtual void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e);
  void AnimationComplete(gk::TrackEntry& entry);
  void DealDamage();
  void DealDamageArena();
};
