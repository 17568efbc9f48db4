#include "battle/grid/TreeController.h"

#include "battle/grid/GridCell.h"
#include "heroes/base/HeroesController.h"
#include "platform/render/SpriteRenderer.h"

namespace {

void ShowPicture(gk::SpriteRenderer* renderer, const std::vector<std::shared_ptr<gk::Sprite>>& pictures, int index) {
  if (renderer != nullptr && index >= 0 && index < static_cast<int>(pictures.size()))
    renderer->sprite = pictures[static_cast<size_t>(index)];
}

}  // namespace

void TreeController::SetImage(int stage) {
  ShowPicture(spriteRenderer.Get(), spriteTree, stage / 12);
  ShowPicture(spriteRenderer2.Get(), spriteTree2, stage / 12);
  // The trees of these maps stand on another layer, so the tree queries do not find them.
  if (stage >= 48 && stage <= 71) gameObject()->layer = 5;
}

void TreeController::BreakTree() {
  if (GridCell* cell = gridCell.Get()) {
    cell->idCell = 1;
    if (HeroesController* hero = cell->heroCon.Get()) hero->BreakeTree();
  }
  gk::Destroy(gameObject());
}
