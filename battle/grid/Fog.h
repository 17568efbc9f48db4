#pragma once
// A fog tile (tag "Fog", layer "Fog") over a cell or a path spot; clearing it shows the cell.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Fog : public gk::Component {
 public:
  gk::Ref<gk::GameObject> gridCell;  // the cell it hides, or none

  void SetGridCell(gk::GameObject* cell) { gridCell = cell; }
  void ShowGrid();  // shows the hidden cell and destroys the fog
};
