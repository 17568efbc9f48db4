#pragma once
// The sailor boss: it walks its path and every 12 s (first at 6 s) stops to drop `maxSailor`
// ropes, each lowering a black sailor (who pays no gold) that walks straight to the side the
// stage sends it. Id 59 can be boxed by a bucket into "BossSailorBox" (the same class with the
// bucket's id, which keeps dropping ropes); killing the box brings the boss back at full health.
//
// The rope (`BossSailorMagic`) lowers for 1 s, lets its sailor go, rises for 1 s and is gone; it
// lives on its own, so a boss killed meanwhile does not stop it.
#include <array>

#include "enemies/EnemiesController.h"
#include "platform/core/Component.h"

class SpawnEnemies;

class BossSailor : public EnemiesController {
 public:
  static constexpr float kFirstCall = 6;
  static constexpr float kCallEvery = 12;
  int maxSailor = 1;  // template: sailors per call

  void Start() override;
  void AnimationComplete(gk::TrackEntry& entry) override;
  void DealDamage() override { CallBlackSailor(); }
  void Attack() override {}  // it never strikes a taunting hero
  void TriggerBucket() override;
  void Death(bool isAddGold) override;
  void Skill();
  void CallBlackSailor();
  void BreakBucket();
};

class BossSailorMagic : public gk::Component {
 public:
  static constexpr float kLowerY = 3.4f;
  static constexpr float kRaiseY = 9.0f;
  static constexpr float kMoveTime = 1.0f;

  gk::Ref<SpawnEnemies> spawnEnemies;
  int wayMove = 0;
  int countMove = 0;
  int isRight = 0;  // 1: the sailor walks right
  gk::Vector3 pos;  // the drop point
  // The walking side by stage within its chapter (index: stage mod 12).
  std::array<int, 12> allDirection = {0, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0};
  gk::Transform* rope = nullptr;                // template
  gk::Ref<gk::GameObject> soldier;              // template: the sailor hanging on the rope

  void SetParam(int _wayMove, int _countMove, SpawnEnemies* _spawnEnemies, gk::Vector3 _pos);
  void Start() override;
  void Spawn();
  void DestroyObject();
};
