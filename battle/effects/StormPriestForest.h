#pragma once
// The forest priest's storm: on each completed "idle" cycle it hits every opponent within
// `radius` for half its creator's damage; it goes after its 14th cycle.
#include "battle/effects/AreaEffect.h"

namespace gk {
class TrackEntry;
}

class StormPriestForest : public AreaEffect {
 public:
  static constexpr int kCycles = 14;
  int count = 0;

  void SetAttributeExplode(float _damage, float _radius, HeroesController* _heroCon);
  void SetAttributeExplodeArena(float _damage, float _radius, int _teamID);

  void Start() override;
  void AnimationComplete(gk::TrackEntry& entry);
};
