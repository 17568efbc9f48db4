#pragma once
// The fire witch's pillar: "born", then "idle" looping with a hit on every "attack" event, "end"
// once an idle cycle completes with more than 4 hits done; destroyed when "end" completes.
#include "battle/effects/AreaEffect.h"

namespace gk {
class TrackEntry;
struct AnimEvent;
}  // namespace gk

class FirePillar : public AreaEffect {
 public:
  static constexpr int kMinHits = 5;
  int count = 0;

  void SetAttributeExplode(float _damage, float _radius, HeroesController* _heroCon);
  void SetAttributeExplodeArena(float _damage, float _radius, int _teamID);

  void Start() override;
  void AnimationComplete(gk::TrackEntry& entry);
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e);
};
