#pragma once
// An effect that hits on each "attack" event of its own animation: every opponent strictly within
// `radius`; with `isSock` the hit also stuns 5 s, else on the stage with `isAdsorb` it pulls the
// enemy to the effect at 1.8 units per second.
#include "battle/effects/AreaEffect.h"

namespace gk {
class TrackEntry;
struct AnimEvent;
}  // namespace gk

class EffectHitTargetHaveEvent : public AreaEffect {
 public:
  static constexpr float kStun = 5.0f;
  static constexpr float kPullSpeed = 1.8f;

  bool isSock = false;
  bool isAdsorb = false;  // template

  void SetAttributeExplode(float _damage, float _radius, HeroesController* _heroCon);
  void SetAttributeExplodeSock(float _damage, float _radius, HeroesController* _heroCon);
  void SetAttributeExplodeArena(float _damage, float _radius, int _teamID);
  void SetAttributeExplodeSockArena(float _damage, float _radius, int _teamID);

  void Start() override;
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e);
  void Explode() override;
  void ExplodeArena() override;
};
