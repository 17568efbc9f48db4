// The shipped map objects: a storm button on every stage whose fog map holds fog, a temple on path
// 1 of the 7th stage of each map, each on a square of its stage's grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "battle/grid/MapTemplates.h"
#include "battle/structures/StructuresContent.h"
#include "enemies/sea/SeaPaths.h"
#include "enemies/EnemyPaths.h"
#include "../heroes/HeroTestSupport.h"
#include "stage_tables/DataGamePlay.h"
#include "stage_tables/StageMaps.h"
#include "stage_tables/StagePaths.h"

namespace {

// One cell holding 1 is enough to make a fog stage; the search stops at the first row that has it.
bool HasFog(int stage) {
  for (const auto& row : DataGamePlay::DataFogMap[static_cast<size_t>(stage)])
    if (std::find(row.begin(), row.end(), 1) != row.end()) return true;
  return false;
}

// Rows and columns count from zero, so a point equal to Rows or Cols is already outside.
bool Inside(int stage, GridPoint p) {
  return p.row >= 0 && p.col >= 0 && p.row < StageMaps::Rows(stage) && p.col < StageMaps::Cols(stage);
}

// Every square a path's legs cross, waypoints included.
std::set<std::pair<int, int>> Squares(const StagePath& path) {
  // Pairs are stored column first, and lookups must use the same order. A corner shared by two
  // legs is kept once.
  std::set<std::pair<int, int>> out;
  // Writing i + 1 < size() keeps an empty path from wrapping the unsigned size; a path of one
  // point gives no squares. A leg from column 3 to 0 on one row gives four squares, as min and max
  // allow either direction.
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    GridPoint a = path[i], b = path[i + 1];
    for (int c = std::min(a.col, b.col); c <= std::max(a.col, b.col); ++c)
      for (int r = std::min(a.row, b.row); r <= std::max(a.row, b.row); ++r) out.insert({c, r});
  }
  return out;
}

class MapStructuresTest : public HeroTest {};

// One pass checks each object and files storms and temples by stage; the loop after it then finds
// stages that lack one or have one they should not.
TEST_F(MapStructuresTest, StormButtonsOnFogStagesAndTemplesOnPathOneOfEachMapsSeventhStage) {
  std::map<int, GridPoint> storms, temples;
  for (const MapStructure& m : MapTemplates::Structures()) {
    SCOPED_TRACE("stage " + std::to_string(m.stage) + " " + m.templatePath);
    GridPoint at{m.col, m.row};
    EXPECT_TRUE(Inside(m.stage, at));
    if (m.templatePath == structures::kStormBase) {
      // emplace reports false when the stage is already in the map, which is how a second button
      // on a stage is caught.
      EXPECT_TRUE(storms.emplace(m.stage, at).second) << "one storm button a stage";
      // The grid table is indexed by stage, row, then column, the reverse of the column-first
      // pairs in Squares.
      EXPECT_EQ(DataGamePlay::DataGridMap[static_cast<size_t>(m.stage)][static_cast<size_t>(m.row)][static_cast<size_t>(m.col)], 0)
          << "not on a build cell";
      for (const StagePath& p : StagePaths::Get(m.stage)) EXPECT_EQ(Squares(p).count({m.col, m.row}), 0u) << "off the road";
    } else if (m.templatePath == structures::kRecoverTemple) {
      EXPECT_TRUE(temples.emplace(m.stage, at).second) << "one temple a stage";
      // Only the first path is asked about here, while the storm button must keep off all paths of
      // its stage.
      EXPECT_EQ(Squares(StagePaths::Get(m.stage).at(0)).count({m.col, m.row}), 1u) << "on path 1";
    } else if (m.templatePath == SeaPaths::kSeaTile || m.templatePath == SeaPaths::kPointAxe ||
               m.templatePath == SeaPaths::kOcopus) {
      // the sea stages' water, axe points and monster; their own tests check where they lie
    } else if (m.templatePath == EnemyPaths::Monster("TreeFinalBoss")) {
      EXPECT_EQ(m.stage, 35) << "the final tree sleeps on its own stage";
      EXPECT_EQ(DataGamePlay::DataGridMap[35][static_cast<size_t>(m.row)][static_cast<size_t>(m.col)], 0)
          << "not on a build cell";
      for (const StagePath& p : StagePaths::Get(m.stage)) EXPECT_EQ(Squares(p).count({m.col, m.row}), 0u) << "off the road";
    } else {
      // A new kind of map object fails here until it gets a branch of its own above.
      ADD_FAILURE() << "unexpected map object";
    }
  }
  for (int stage = 0; stage < StageMaps::kStageCount; ++stage) {
    EXPECT_EQ(storms.count(stage), HasFog(stage) ? 1u : 0u) << "stage " << stage;
    // Stages count from zero, so remainder 6 is the seventh stage of a map.
    EXPECT_EQ(temples.count(stage), stage % StageMaps::kStagesPerMap == 6 ? 1u : 0u) << "stage " << stage;
  }
}

}  // namespace
