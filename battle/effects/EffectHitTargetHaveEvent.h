#pragma once
// An effect that hits on each "attack" event of its own animation: every opponent strictly within
// `radius`; with `isSock` the stage hit also stuns 5 s, else with `isAdsorb` pulls the enemy to
// the effect at 1.8 units per second.
#include "platform/core/Component.h"

namespace gk {
class SkeletonAnimation;
class TrackEntry;
struct AnimEvent;
}  // namespace gk
class HeroesController;

class EffectHitTargetHaveEvent : public gk::Component {
 public:
  static constexpr float kStun = 5.0f;
  static constexpr float kPullSpeed = 1.8f;

  float damage = 0;
  float radius = 0;
  int teamID = 0;
  bool isArena = false;
  bool isSock = false;
  gk::Ref<HeroesController> heroCon;
  bool isAdsorb = false;  // template
  gk::SkeletonAnimation* skeletonEffect = nullptr;

  void SetAttributeExplode(float _damage, float _radius, HeroesController* _heroCon);
  void SetAttributeExplodeSock(float _damage, float _radius, HeroesController* _heroCon);
  void SetAttributeExplodeArena(float _damage, float _radius, int _teamID);
  void SetAttributeExplodeSockArena(float _damage, float _radius, int _teamID);

  void Start() override;
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e);
  void Explode();
  void ExplodeArena();
};
