/*
 * Keeps a cell's overlay picture and collider in step with its kind and its selection.
 * SetGridImage has to come first, since the pictures are taken from the controller's lists and the
 * picture methods change nothing without it. ShowSprite and HideSprite only switch the renderer,
 * while ActiveGridCell changes picture and collider together and DeactiveGridCell turns both back.
 */
#include "battle/grid/GridCell.h"

#include "battle/scene/UIGamePlayController.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "stage_tables/StageMaps.h"

namespace {

std::shared_ptr<gk::Sprite> PictureFor(const std::vector<std::shared_ptr<gk::Sprite>>& pictures, int kind) {
  // An index outside the list gives null, which leaves the overlay without a picture instead of
  // reading past the end.
  int index = StageMaps::SpriteIndex(kind);
  if (index < 0 || index >= static_cast<int>(pictures.size())) return nullptr;
  return pictures[static_cast<size_t>(index)];
}

}  // namespace

void GridCell::Awake() {
  if (!boxCollider) boxCollider = GetComponent<gk::BoxCollider2D>();
}

void GridCell::SetGridImage(int kind, UIGamePlayController* controller) {
  idCell = kind;
  UIGameplay = controller;
  SetSpriteGrid();
}

void GridCell::SetSpriteGrid() {
  gk::SpriteRenderer* overlay = spriteGrid.Get();
  UIGamePlayController* c = UIGameplay.Get();
  if (overlay != nullptr && c != nullptr) overlay->sprite = PictureFor(c->spriteGridCell, idCell);
}

void GridCell::ShowSprite() {
  if (gk::SpriteRenderer* overlay = spriteGrid.Get()) overlay->SetEnabled(true);
}

void GridCell::HideSprite() {
  if (gk::SpriteRenderer* overlay = spriteGrid.Get()) overlay->SetEnabled(false);
}

bool GridCell::SpriteShown() const {
  gk::SpriteRenderer* overlay = spriteGrid.Get();
  return overlay != nullptr && overlay->enabled();
}

void GridCell::ActiveGridCell() {
  // With its collider off, the selected cell is not found by physics queries until
  // DeactiveGridCell.
  if (gk::BoxCollider2D* box = boxCollider.Get()) box->SetEnabled(false);
  gk::SpriteRenderer* overlay = spriteGrid.Get();
  UIGamePlayController* c = UIGameplay.Get();
  // Only the picture changes here; a hidden overlay stays hidden.
  if (overlay != nullptr && c != nullptr) overlay->sprite = PictureFor(c->spriteGridCellClick, idCell);
}

void GridCell::DeactiveGridCell() {
  if (gk::BoxCollider2D* box = boxCollider.Get()) box->SetEnabled(true);
  // Looks the picture up again from idCell, so a kind changed during the selection shows now.
  SetSpriteGrid();
}

void GridCell::DestroyChilden() {
  if (gk::GameObject* decoration = childen.Get()) gk::Destroy(decoration);
}
