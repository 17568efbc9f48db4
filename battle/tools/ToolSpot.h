#pragma once
// Where the Tools button stands on a stage's map. The map fills the screen with cells, so the button
// stands on the map itself, on a square without a cell: a touch meant for a cell never lands on it.
// The square is no entry (the start-wave and next-wave icons stand there) nor a road's start, holds
// no map structure (a water tile is ground), and lies whole inside the view for every camera
// position of the stage, below the heads-up strip. Squares off the enemies' road come first; of
// those, the one nearest the lower left of the view.
#include <optional>

#include "platform/core/Math.h"

namespace tool_spot {

struct View {
  gk::Vector2 cameraMin, cameraMax;  // the camera's world x and y limits
  float halfWidth = 0, halfHeight = 0;  // of the view, world units
  float topBand = 0;                    // world units at the top of the view under the heads-up strip
};

// The centre of the square, nullopt when the stage has none that fits.
std::optional<gk::Vector3> Find(int stage, float aspectRatio, const View& view);

}  // namespace tool_spot
