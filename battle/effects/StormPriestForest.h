#pragma once
// The forest priest's storm: on each completed "idle" cycle it hits every opponent within
// `radius` for half its creator's damage; it goes after its 14th cycle.
#include <string>

#include "platform/core/Component.h"

namespace gk {
class SkeletonAnimation;
class TrackEntry;
}  // namespace gk
class HeroesController;

class StormPriestForest : public gk::Component {
 public:
  static constexpr int kCycles = 14;

  float damage = 0;
  float radius = 0;
  int teamID = 0;
  int count = 0;
  bool isArena = false;
  gk::SkeletonAnimation* skeletonEffect = nullptr;
  gk::Ref<HeroesController> heroCon;

  void SetAttributeExplode(float _damage, float _radius, HeroesController* _heroCon);
  void SetAttributeExplodeArena(float _damage, float _radius, int _teamID);

  void Start() override;
  void AnimationComplete(gk::TrackEntry& entry);
  void Explode();
  void ExplodeArena();
  void SetAnim(const std::string& nameAnim, bool loop);
};
