#pragma once
// The fire witch's pillar: "born", then "idle" looping with a hit on every "attack" event, "end"
// once an idle cycle completes with more than 4 hits done; destroyed when "end" completes.
#include <string>

#include "platform/core/Component.h"

namespace gk {
class SkeletonAnimation;
class TrackEntry;
struct AnimEvent;
}  // namespace gk
class HeroesController;

class FirePillar : public gk::Component {
 public:
  static constexpr int kMinHits = 5;

  float damage = 0;
  float radius = 0;
  int count = 0;
  int teamID = 0;
  bool isArena = false;
  gk::SkeletonAnimation* skeletonEffect = nullptr;
  gk::Ref<HeroesController> heroCon;

  void SetAttributeExplode(float _damage, float _radius, HeroesController* _heroCon);
  void SetAttributeExplodeArena(float _damage, float _radius, int _teamID);

  void Start() override;
  void AnimationComplete(gk::TrackEntry& entry);
  void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e);
  void Explode();
  void ExplodeArena();
  void SetAnim(const std::string& nameAnim, bool loop);
};
