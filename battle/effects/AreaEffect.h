#pragma once
// What the skill effects that hit an area share: the damage, the reach, the credited hero or the
// arena side, their own skeleton, and the plain hit of everyone strictly within the reach.
#include <string>

#include "platform/core/Component.h"

namespace gk {
class SkeletonAnimation;
}
class HeroesController;

class AreaEffect : public gk::Component {
 public:
  float damage = 0;
  float radius = 0;
  int teamID = 0;       // arena only: the creator's side
  bool isArena = false;
  gk::SkeletonAnimation* skeletonEffect = nullptr;
  gk::Ref<HeroesController> heroCon;

  virtual void Explode();       // stage: get_hit(damage, false, heroCon) on every enemy in reach
  virtual void ExplodeArena();  // arena: get_hit(damage, false) on every opposing fighter in reach
  void SetAnim(const std::string& nameAnim, bool loop);  // unless it is the current clip

 protected:
  void ExplodeEither();  // the arena form when isArena is set
  void SetStage(float _damage, float _radius, HeroesController* _heroCon);
  void SetArena(float _damage, float _radius, int _teamID);
  gk::SkeletonAnimation* Skeleton();  // skeletonEffect, else the object's own (remembered)
};
