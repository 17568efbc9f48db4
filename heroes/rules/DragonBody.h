#pragma once
// What the battle dragon (DragonController) and the arena dragon (DragonArena) share: the values a
// dragon carries, its per-frame step, its target, its attack timer, its facing and its clips. A
// dragon is no unit: it takes no damage and never walks. Each form says whom it may aim at (the
// layer it casts on, which hits make a target, when a target is let go) and how its shots and
// effects are set up; the kinds (heroes/rules/DragonKinds.h) are written once over both forms.
//
// Two clocks drive the skills: frame timers (RunUpdate) count only the frames in which the battle
// runs and no breath is under way; delayed calls (Invoke) count scaled time from the dragon's
// start.
#include <string>
#include <vector>

#include "heroes/rules/Circle.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace gk {
class Collider2D;
class SkeletonAnimation;
class TrackEntry;
struct AnimEvent;
}  // namespace gk

class DragonBody : public gk::Component {
 public:
  static constexpr float kBoltPush = 300;
  static constexpr float kBoltOffset = 0.2f;  // the bolt leaves from the side the dragon faces

  // [SECTION] Values
  float damage = 0;      // whole number
  float healthMax = 0;   // stored only: a dragon takes no damage (the shadow clone gets half)
  float timeAtk = 1.5f;  // template; the rapid phases change it
  float crrTimeAtk = 1.5f;
  float crrTime = 0;
  float radius = 4;
  int stars = 0;
  bool isRight = true;
  bool isBlow = false;  // a breath run or storm is under way: the per-frame step rests
  gk::Transform* trans = nullptr;
  std::string effAttack;  // template: the bolt
  gk::Ref<gk::GameObject> target;
  std::vector<gk::Ref<gk::Collider2D>> hit;
  hero_rules::HeldMasks masks;  // of the layer the query asks
  int level = 0;         // template: the size, picking the clip prefix
  bool isClone = false;  // template of the shadow clone
  gk::SkeletonAnimation* skeletonDragon = nullptr;  // template

  void Awake() override;
  void Start() override;   // the clip hooks, then InitStart
  void Update() override;  // the per-frame step; kinds add to RunUpdate instead

  // [SECTION] Kind hooks
  virtual void InitStart() {}
  virtual void AfterSetData() {}
  virtual void RunUpdate() {}
  virtual void FindTarget();
  virtual void AttackTarget();
  virtual void ActiveSkill(gk::TrackEntry& entry, const gk::AnimEvent& e);
  virtual void DealDamage() {}

  // [SECTION] Shared steps
  void ForceFlip(bool _isRight);
  void FaceTarget();  // right when the target stands at or right of the dragon
  void Attack();
  void SetAnim(const std::string& nameAnim, bool loop);
  void Idle();
  void Breath();
  void AnimationComplete(gk::TrackEntry& entry);
  // Where a bolt aimed at the target leaves: the dragon's position, 0.2 toward the side it faces.
  gk::Vector3 BoltOrigin() const;

 protected:
  // What a form decides: the layer its cast looks on, which object found there may become its
  // target, and the check made on a kept target after each attack step.
  virtual const char* TargetLayer() const = 0;
  virtual bool Targetable(gk::GameObject* /*object*/) const { return true; }
  virtual void KeepTarget() {}
  // SetData's shared part: the values, the damage kept whole.
  void StoreStats(float _healthMax, float _damage, float _radius, int _stars);
};
