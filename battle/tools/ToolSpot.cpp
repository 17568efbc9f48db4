/*
 * Searches a stage's grid for the one map square where a button can stand. Find gathers the road
 * squares and the occupied squares into sets, works out which part of the map stays visible from
 * every camera position, then scans the grid and keeps the candidate with the smallest key.
 * Nothing is stored between calls, so a changed view or aspect ratio needs a new call.
 */
#include "battle/tools/ToolSpot.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "battle/grid/MapTemplates.h"
#include "enemies/sea/SeaPaths.h"
#include "stage_tables/DataGamePlay.h"
#include "stage_tables/StageMaps.h"
#include "stage_tables/StagePaths.h"

namespace tool_spot {

namespace {

using Square = std::pair<int, int>;  // row, col

// Fills in the squares between a path's corner points: a leg from row 2, col 1 to row 2, col 4
// adds columns 1 to 4 of row 2. A leg that changed both row and col would add its whole bounding
// rectangle.
std::set<Square> RoadOf(int stage) {
  std::set<Square> road;
  for (const StagePath& path : StagePaths::Get(stage)) {
    // Written as i + 1 < size because size() - 1 would wrap around on an empty path.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      const GridPoint a = path[i], b = path[i + 1];
      for (int c = std::min(a.col, b.col); c <= std::max(a.col, b.col); ++c)
        for (int r = std::min(a.row, b.row); r <= std::max(a.row, b.row); ++r) road.insert({r, c});
    }
  }
  return road;
}

// Reads 0 outside the table, so a pirate table with fewer or shorter rows than the grid blocks
// nothing there.
int At(const IntTable2& table, int r, int c) {
  if (r < 0 || static_cast<size_t>(r) >= table.size()) return 0;
  const IntTable1& row = table[static_cast<size_t>(r)];
  return c >= 0 && static_cast<size_t>(c) < row.size() ? row[static_cast<size_t>(c)] : 0;
}

}  // namespace

std::optional<gk::Vector3> Find(int stage, float aspectRatio, const View& view) {
  if (stage < 0 || static_cast<size_t>(stage) >= DataGamePlay::DataGridMap.size()) return std::nullopt;
  const IntTable2& grid = DataGamePlay::DataGridMap[static_cast<size_t>(stage)];
  const IntTable2& pirate = DataGamePlay::DataGridPirateMap[static_cast<size_t>(stage)];
  const std::set<Square> road = RoadOf(stage);
  std::set<Square> taken;
  for (const GridPoint& p : StageMaps::Entries(stage)) taken.insert({p.row, p.col});
  for (const StagePath& path : StagePaths::Get(stage))
    if (!path.empty()) taken.insert({path.front().row, path.front().col});
  // A water tile is ground, not a thing to tap; every other map structure keeps its square.
  for (const MapStructure& m : MapTemplates::Structures())
    if (m.stage == stage && m.templatePath != SeaPaths::kSeaTile) taken.insert({m.row, m.col});

  // The square must stay whole in the view wherever the camera goes within its limits.
  const float left = view.cameraMax.x - view.halfWidth, right = view.cameraMin.x + view.halfWidth;
  // With camera y limits -1 and 1, half height 5 and a band of 1, bottom is 1 - 5 = -4 and top is
  // -1 + 5 - 1 = 3.
  const float bottom = view.cameraMax.y - view.halfHeight, top = view.cameraMin.y + view.halfHeight - view.topBand;
  const gk::Vector2 corner{view.cameraMin.x - view.halfWidth, view.cameraMin.y - view.halfHeight};
  const float halfW = std::fabs(aspectRatio) / 2, halfH = 0.5f;

  std::optional<gk::Vector3> best;
  // Pairs compare the bool first and false sorts before true, so an off-road square at squared
  // distance 40 beats a road square at 5.
  std::pair<bool, float> bestKey{true, 0};  // on the road, distance to the corner
  const int rows = static_cast<int>(grid.size());
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < static_cast<int>(grid[static_cast<size_t>(r)].size()); ++c) {
      if (At(grid, r, c) != 0 || At(pirate, r, c) == -1 || taken.count({r, c}) != 0) continue;
      const gk::Vector3 at = StageMaps::WorldPosition(r, c, rows, aspectRatio);
      if (at.x - halfW < left || at.x + halfW > right || at.y - halfH < bottom || at.y + halfH > top) continue;
      const float dx = at.x - corner.x, dy = at.y - corner.y;
      const std::pair<bool, float> key{road.count({r, c}) != 0, dx * dx + dy * dy};
      // The strict comparison keeps the first square found on a tie, the one with the lower row,
      // then the lower column.
      if (!best || key < bestKey) {
        best = at;
        bestKey = key;
      }
    }
  }
  return best;
}

}  // namespace tool_spot
