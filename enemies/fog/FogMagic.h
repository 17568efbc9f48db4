#pragma once
// A fog cell the fog kinds and the arc demon lay or throw. Its kind is set on the template:
//   0  a missile's poisoning cell: acts once it lands, gone 15 s after it was made
//   1  inert: never acts, goes when its owner removes it
//   2  shaking: acts at once, shakes the first hero in its box and holds it until released
//   3  a missile's lasting poisoning cell: acts once it lands, stays for the battle
// A poisoning cell hits whichever hero stands in its 0.8 box every `timeAttack` seconds, without
// armour; time with nobody in the box counts, so a hero stepping into a ready cell is hit at once.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace gk {
class SkeletonAnimation;
}
class GridCell;
class HeroesController;

class FogMagic : public gk::Component {
 public:
  static constexpr float kMissileSpeed = 4;  // units per second
  static constexpr float kShortLife = 15;    // kind 0
  static constexpr float kBox = 0.8f;

  int typeFog = 0;          // template
  float timeAttack = 1;     // template: seconds between two poison hits
  gk::SkeletonAnimation* skeleton = nullptr;  // template
  float damage = 0;
  float curTime = 0;
  bool isStart = false;
  gk::Ref<GridCell> gridCell;
  gk::Ref<gk::GameObject> hit;  // the hero found by the last box query
  gk::Ref<HeroesController> heroCon;

  void Start() override;
  void Update() override;
  void OnDestroy() override;  // a held hero is never left shaking

  void MoveToTarget(gk::Vector3 pos, GridCell* _gridCell, float _damage);
  void EndMove() { isStart = true; }
  void Poison();
  void Shake();
  void DestroyFogShake();  // releases the held hero and destroys the cell
  void SetDamage(float _damage) { damage = _damage; }

 private:
  void ReleaseHero();
  void DestroySelf();
  bool held_ = false;  // a shaking cell holds one hero in its life
};
