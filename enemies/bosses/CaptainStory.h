#pragma once
// The opening of the ship fight, created by the wave spawner at the monster's cue: a pirate
// captain walks onto the ship, laughs, breaks the part of the ship where he stands (the build
// cells there are switched off and the heroes there destroyed), the tentacles rise and
// "ShowBossOcopus" wakes the monster; then the opening object is gone.
#include <string>

#include "platform/anim/Skeleton.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class SpawnEnemies;
class UIGamePlayController;

class CaptainStory : public gk::Component {
 public:
  static constexpr float kBreakX = 0.35f;
  static constexpr float kStandY = 0.85f;
  static constexpr float kWalkSpeed = 1.5f;
  static constexpr float kBreakReach = 1;
  static constexpr gk::Vector3 kPiecesAt{0.35f, 1.36f, 0};

  gk::SkeletonAnimation* skeletonCaptain = nullptr;
  std::string shipBreak;   // template of the broken-ship piece
  std::string handOcopus;  // template of the tentacles
  gk::Ref<UIGamePlayController> UIGamePlay;
  gk::Ref<SpawnEnemies> spawnEnemies;

  void SetParam(SpawnEnemies* _spawnEnemies);
  void Start() override;
  void MoveToBreakShip();
  void CallOcopus();
  void AfterCallOcopus();
  void DestroyHeroAndGridInRegion();
  void SpawnHandOcopus();
  void OcopusAppear();

 private:
  void AnimationComplete(gk::TrackEntry& entry);
};
