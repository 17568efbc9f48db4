#pragma once
// The battle dragon: the player's chosen dragon flying beside the pike hero. It is no hero unit:
// it takes no damage and no status effect, rolls no hit and credits no hero. It picks a target in
// its radius, plays its attack clip at its interval and shoots on the clip's "attack" event; its
// kind adds timed skills, unlocked by its stars.
//
// Two clocks drive the skills: frame timers (RunUpdate) count only the frames in which the battle
// runs and no breath is under way; delayed calls (Invoke) count scaled time from the dragon's
// start, building phase included.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace gk {
class Collider2D;
class SkeletonAnimation;
class TrackEntry;
struct AnimEvent;
}  // namespace gk
class BulletHeroes;
class EnemiesController;
class HeroPike;
class UIGamePlayController;

class DragonController : public gk::Component {
 public:
  static constexpr float kBoltPush = 300;
  static constexpr float kBoltOffset = 0.2f;  // the bolt leaves from the side the dragon faces

  float damage = 0;     // whole number
  float healthMax = 0;  // stored only: a dragon takes no damage
  float timeAtk = 1.5f;  // template
  float crrTimeAtk = 1.5f;
  float crrTime = 0;
  float radius = 4;
  int stars = 0;
  bool isRight = true;
  bool isBlow = false;
  gk::Transform* trans = nullptr;
  std::string effAttack;  // template
  gk::Ref<gk::GameObject> target;
  std::vector<gk::Ref<gk::Collider2D>> hit;
  int level = 0;         // template: the size, picking the clip prefix
  bool isClone = false;  // template of the shadow clone
  gk::SkeletonAnimation* skeletonDragon = nullptr;  // template
  gk::Ref<UIGamePlayController> UIGamePlay;
  gk::Ref<HeroPike> heroPike;

  void SetData(float _healthMax, float _damage, float _radius, int _stars, UIGamePlayController* _UIGamePlay,
               HeroPike* _heroPike);
  void ForceFlip(bool _isRight);

  void Awake() override;
  void Start() override;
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
  void checkTarget();
  void FlipDragons();
  void Attack();
  void SetAnim(const std::string& nameAnim, bool loop);
  void Idle();
  void Breath();
  void AnimationComplete(gk::TrackEntry& entry);

  // f(enemy) for every enemy of the battle, over a copy of the list taken now (a kill that leaves
  // the list skips no one); entries gone or without an enemy are passed over.
  static void ForEachEnemy(const std::function<void(EnemiesController*)>& f);
  // f(enemy) for every enemy collider on "Enemy" within `radius` of `center`, each enemy once.
  static void ForEachEnemyCollider(gk::Vector2 center, float radius, const std::function<void(EnemiesController*)>& f);
  // The enemy component of the target, or nullptr.
  EnemiesController* TargetEnemy() const;
  // The dragon bolt at `point` pushed with `force` (from the facing side, turned towards it).
  BulletHeroes* ShootBolt(gk::Vector3 point, float force = kBoltPush);
  // A bolt of `effAttack` from `from` towards `point`, set up with the dragon's damage.
  BulletHeroes* ShootBoltFrom(gk::Vector3 from, gk::Vector3 point, float force = kBoltPush);

  // Rapid attacks (shadow, magic): `interval` between attacks for `length` seconds, then `pause`
  // seconds at the template interval, again and again.
  struct Rapid {
    float interval = 0, length = 0, pause = 0;
  };

 protected:
  void AttackFast(const Rapid& r);
  void EndAttackFast(const Rapid& r);
};
