#pragma once
// The forest priest's sapling: grows in four steps of `timeMax` counted seconds (counted only once
// the first wave started), then raises "SpawnTreeBaby" with its cell and goes.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"

namespace gk {
class SpriteRenderer;
}

class BarHpController;
class GridCell;

class TreeBaby : public gk::Component {
 public:
  gk::Ref<BarHpController> barHp;
  int countTime = 0;
  float timeCooldown = 0;
  float timeMax = 0;
  std::vector<std::shared_ptr<gk::Sprite>> spriteTree;  // 4 steps
  gk::Ref<gk::SpriteRenderer> spriteRenderer;
  gk::Ref<GridCell> gridCell;

  void Awake() override;
  void SetTimeMax(float timeMax, GridCell* cell);
  void RecoverHp();  // once per second of scaled time
};
