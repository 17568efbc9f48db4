#pragma once
// The small objects the trees throw on the field: the elder's seed and the two spawn circles.
// A circle creates its green tree when its animation completes, and only while the one that made
// it is still in the battle; a seed sprouts 20 s after it lands, and only while its elder is.
// Either way the object then goes.
#include <string>

#include "enemies/movement/MovementEnemies.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace gk {
class SkeletonAnimation;
class TrackEntry;
}  // namespace gk
class EnemiesController;
class SpawnEnemies;
class TreeBoss;
class TreeElder;
class TreeYellow;

// Whether the enemy that made an object is still in the battle (not destroyed, not removed).
bool OwnerInBattle(const EnemiesController* owner);

class SeedElder : public gk::Component {
 public:
  static constexpr float kSproutTime = 20;

  std::string effAttack;  // template: its spawn circle (a TreeBossMagic)
  gk::Ref<SpawnEnemies> spawnEnemies;
  int wayMove = 0;
  int countMove = 0;
  WaypointList listPointMove, listPointMove2, listPointMove3;
  gk::Ref<TreeElder> treeElder;  // the elder that threw it

  void Start() override;
  void SetParamSeed(const WaypointList& _listPointMove, const WaypointList& _listPointMove2,
                    const WaypointList& _listPointMove3, int _wayMove, int _countMove, SpawnEnemies* _spawnEnemies);
  void SpawnEffectEnemies();
  void Spawn();
};

class TreeBossMagic : public gk::Component {
 public:
  gk::SkeletonAnimation* skeletonAnim = nullptr;
  gk::Ref<TreeBoss> treeBoss;
  gk::Ref<SeedElder> seedElder;

  void Start() override;
  void SetTreeBoss(TreeBoss* _treeBoss) { treeBoss = _treeBoss; }
  void SetSeedElder(SeedElder* _seedElder) { seedElder = _seedElder; }
  void AnimationComplete(gk::TrackEntry& entry);

 private:
  bool done_ = false;  // its one completion has been handled
};

class TreeYellowMagic : public gk::Component {
 public:
  gk::SkeletonAnimation* skeletonAnim = nullptr;
  gk::Ref<TreeYellow> treeYellow;

  void Start() override;
  void SetTreeYellow(TreeYellow* _treeYellow) { treeYellow = _treeYellow; }
  void AnimationComplete(gk::TrackEntry& entry);

 private:
  bool done_ = false;
};
