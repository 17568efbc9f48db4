/*
 * Uncovers the hidden cell, if there is one, and removes itself.
 */
#include "battle/grid/Fog.h"

void Fog::ShowGrid() {
  if (gk::GameObject* cell = gridCell.Get()) cell->SetActive(true);
  gk::Destroy(gameObject());
}
