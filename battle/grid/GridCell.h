#pragma once
// One cell of the battle grid. Kinds (`idCell`): 1 build, 4 defence only, 100 map tree, 101 tree
// turned into an attacking tree, 102 fire altar. The cell carries a box collider on the layer
// "Grid"; its overlay sprite shows while the build overlay is on.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace gk {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace gk

class HeroesController;
class UIGamePlayController;

class GridCell : public gk::Component {
 public:
  int idCell = 0;
  bool isFog = false;                    // a fog missile was sent to the cell (never cleared)
  gk::Ref<gk::GameObject> childen;       // decoration from the template, may be absent
  gk::Ref<HeroesController> heroCon;     // the hero standing on the cell
  gk::Ref<UIGamePlayController> UIGameplay;
  gk::Ref<gk::BoxCollider2D> boxCollider;
  gk::Ref<gk::SpriteRenderer> spriteGrid;  // the overlay

  void Awake() override;

  void SetGridImage(int idCell, UIGamePlayController* controller);
  void SetSpriteGrid();     // overlay picture by kind (kinds >= 100 use picture 1)
  void ShowSprite();
  void HideSprite();
  bool SpriteShown() const;
  void ActiveGridCell();    // the selected cell: collider off, the selected picture
  void DeactiveGridCell();  // collider on, the normal picture
  void DestroyChilden();    // something is built on the cell
};
