#pragma once
// The base of every hero unit. Members the battle calls.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GridCell;
class PointWaterPirate;
class UIGamePlayController;

class HeroesController : public gk::Component {
 public:
  gk::Ref<UIGamePlayController> UIGamePlay;
  gk::Ref<GridCell> gridCell;
  gk::Ref<PointWaterPirate> pointWaterPirate;
  float damage = 0;

  virtual void CheckSkill() {}
  void ShowHideTreeCover(bool) {}
  void BreakeTree() {}
};
