// Lookups over the campaign maps: world positions of squares, sprites, entries in the order the
// battle meets them, paths as world points, and the tables' build and lifetime.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/Log.h"
#include "stage_tables/DataGamePlay.h"
#include "stage_tables/StageMaps.h"
#include "stage_tables/StagePaths.h"

namespace {

// Read while this file's static initialisers run, before main: the map tables must already answer.
const size_t kStagesSeenAtStartUp = DataGamePlay::DataGridMap.size();

TEST(StageMapTables, SafeToReadDuringStaticInitialisation) { EXPECT_EQ(kStagesSeenAtStartUp, 84u); }

TEST(StageMapTables, BuiltOnceAndReadInPlace) {
  const IntTable3& first = DataGamePlay::DataGridMap;
  const IntTable3& again = DataGamePlay::DataGridMap.Get();
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(&DataGamePlay::DataGridMap[5][2], &first[5][2]);
  // Equal rows are separate arrays: no inner array is shared between two places.
  std::set<const int32_t*> rows;
  size_t count = 0;
  for (const IntTable3* table : {&DataGamePlay::DataGridMap.Get(), &DataGamePlay::DataGridPirateMap.Get(),
                                 &DataGamePlay::DataFogMap.Get()})
    for (const IntTable2& stage : *table)
      for (const IntTable1& row : stage) {
        rows.insert(row.data());
        ++count;
      }
  EXPECT_EQ(rows.size(), count);
}

TEST(StageMapTables, ThreeMapsOfAStageShareTheirShape) {
  for (int s = 0; s < 84; ++s) {
    const IntTable2& g = DataGamePlay::DataGridMap[s];
    ASSERT_EQ(DataGamePlay::DataGridPirateMap[s].size(), g.size()) << s;
    ASSERT_EQ(DataGamePlay::DataFogMap[s].size(), g.size()) << s;
    for (size_t r = 0; r < g.size(); ++r) {
      EXPECT_EQ(g[r].size(), g[0].size()) << s;
      EXPECT_EQ(DataGamePlay::DataGridPirateMap[s][r].size(), g[r].size()) << s;
      EXPECT_EQ(DataGamePlay::DataFogMap[s][r].size(), g[r].size()) << s;
    }
    EXPECT_EQ(StageMaps::Rows(s), static_cast<int>(g.size()));
    EXPECT_EQ(StageMaps::Cols(s), static_cast<int>(g[0].size()));
  }
}

TEST(StageMaps, WorldPositionOfASquare) {
  struct Case {
    int row, col, rows;
    float aspect;
    float x, y;
  };
  const Case cases[] = {
      {0, 0, 6, 1.77f, -9.14382f, 2.32f},   // column 0 of any map
      {0, 10, 6, 1.77f, 8.55618f, 2.32f},   // column 10
      {5, 0, 6, 1.77f, -9.14382f, -2.68f},  // the bottom row of a 6-row map
      {0, 0, 8, 1.77f, -9.14382f, 4.32f},   // row 0 of an 8-row map
      {7, 12, 8, 1.77f, 12.09618f, -2.68f}, // wider maps extend to the right
      {3, 5, 6, 1.5f, -0.249f, -0.68f},     // another screen factor scales x only
      {2, 11, 6, 1.77f, 10.32618f, 0.32f},  // an exit point beyond the right border
  };
  for (const Case& c : cases) {
    const gk::Vector3 p = StageMaps::WorldPosition(c.row, c.col, c.rows, c.aspect);
    // single-precision arithmetic: within a few units of the last decimal of the worked numbers
    EXPECT_NEAR(p.x, c.x, 1e-5f) << c.row << "," << c.col;
    EXPECT_NEAR(p.y, c.y, 1e-5f) << c.row << "," << c.col;
    EXPECT_EQ(p.z, 0.0f);
  }
  // Columns are aspectRatio apart, rows one unit apart.
  const gk::Vector3 a = StageMaps::WorldPosition(2, 3, 6, 1.77f);
  const gk::Vector3 b = StageMaps::WorldPosition(1, 4, 6, 1.77f);
  EXPECT_FLOAT_EQ(b.x - a.x, 1.77f);
  EXPECT_FLOAT_EQ(b.y - a.y, 1.0f);
  // By stage: its own number of rows.
  EXPECT_FLOAT_EQ(StageMaps::WorldPosition(83, GridPoint{0, 0}, 1.77f).y, 4.32f);
  EXPECT_FLOAT_EQ(StageMaps::WorldPosition(0, GridPoint{0, 0}, 1.77f).y, 2.32f);
}

TEST(StageMaps, SpriteOfACellCode) {
  const int cases[][2] = {{1, 1}, {4, 4}, {100, 1}, {101, 1}, {102, 1}};
  for (const auto& c : cases) EXPECT_EQ(StageMaps::SpriteIndex(c[0]), c[1]) << c[0];
}

TEST(StageMaps, StageNumbering) {
  EXPECT_TRUE(StageMaps::IsCampaignStage(0));
  EXPECT_TRUE(StageMaps::IsCampaignStage(83));
  EXPECT_FALSE(StageMaps::IsCampaignStage(84));
  EXPECT_FALSE(StageMaps::IsCampaignStage(-1));
  EXPECT_EQ(StageMaps::MapOfStage(11), 0);
  EXPECT_EQ(StageMaps::MapOfStage(12), 1);
  EXPECT_EQ(StageMaps::MapOfStage(83), 6);
  EXPECT_EQ(StageMaps::FirstStageOfMap(6), 72);
}

TEST(StageMaps, EntriesInTheOrderThePiratePassMeetsThem) {
  // Stage 1: (5,1) gets startWave, (0,6) the second markers; stage 46: rows 5, 2 and 0.
  const std::vector<GridPoint> one = {{1, 5}, {6, 0}};
  const std::vector<GridPoint> three = {{5, 5}, {0, 2}, {5, 0}};
  EXPECT_EQ(StageMaps::Entries(1), one);
  EXPECT_EQ(StageMaps::Entries(46), three);
  const std::vector<GridPoint> sameRow = {{0, 3}, {10, 3}};  // left first within a row
  EXPECT_EQ(StageMaps::Entries(82), sameRow);
  for (int s = 0; s < 84; ++s) {
    const auto entries = StageMaps::Entries(s);
    const auto& paths = StagePaths::Get(s);
    ASSERT_FALSE(entries.empty()) << s;
    if (s != 71) EXPECT_EQ(paths[0][0], entries[0]) << "path 1 of stage " << s << " enters at startWave";
  }
}

TEST(StageMaps, OffTheTableIsLoggedNotRead) {
  gk::LogCapture log;
  EXPECT_EQ(StageMaps::Rows(84), 0);
  EXPECT_EQ(StageMaps::Cols(-1), 0);
  EXPECT_TRUE(StageMaps::Entries(90).empty());
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 3);
}

TEST(StagePaths, LayoutsAndPathCounts) {
  const int layouts[][2] = {{0, 1}, {1, 2}, {2, 1}, {3, 3}, {4, 1}, {7, 1}};
  for (const auto& l : layouts) EXPECT_EQ(StagePaths::LayoutPathCount(l[0]), l[1]) << l[0];
  const int ways[][2] = {{0, 0}, {1, 1}, {7, 1}, {22, 1}, {46, 3}, {48, 4}, {52, 1}, {71, 0}, {82, 1}};
  for (const auto& w : ways) EXPECT_EQ(StagePaths::WayOfStage(w[0]), w[1]) << w[0];
  // The one-path stages whose waves use path 2 have it.
  for (int s : {30, 31, 34, 68, 71}) EXPECT_EQ(StagePaths::Get(s).size(), 2u) << s;
  EXPECT_EQ(StagePaths::Get(46).size(), 3u);
}

// Every spawner routine finds the lists it reads: path 1 always (entrance, storms, summoned
// enemies), the other paths of its layout, and path 2 wherever a wave sends "FishManYellow" (37,
// before stage 36) or a circling "NagaPrince"/"NagaKing" (77, 78) along it.
TEST(StagePaths, EveryWaveFindsThePathsItWalks) {
  for (int s = 0; s < 84; ++s) {
    const auto& paths = StagePaths::Get(s);
    const int layout = StagePaths::LayoutPathCount(StagePaths::WayOfStage(s));
    ASSERT_GE(static_cast<int>(paths.size()), layout) << s;
    for (int k = 0; k < layout; ++k) EXPECT_FALSE(paths[k].empty()) << "stage " << s << " path " << k + 1;
    if (layout != 1) continue;
    bool usesPath2 = false;
    for (const IntTable1& wave : DataGamePlay::DataMonster[s])
      for (int id : wave) usesPath2 |= id == 77 || id == 78 || (id == 37 && s <= 35);
    if (usesPath2) {
      ASSERT_GE(paths.size(), 2u) << "stage " << s << " sends an enemy along path 2";
      EXPECT_FALSE(paths[1].empty()) << s;
    }
  }
}

TEST(StagePaths, WorldWaypointsFollowTheGrid) {
  const auto& path = StagePaths::Get(0)[0];
  const auto world = StagePaths::WorldWaypoints(0, 0, 1.77f);
  ASSERT_EQ(world.size(), path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    const gk::Vector3 want = StageMaps::WorldPosition(path[i].row, path[i].col, 6, 1.77f);
    EXPECT_EQ(world[i], want) << i;
  }
  // Stage 0 enters at (2,0): x = -5.166 A, y = 5 - 2 - 2.68.
  EXPECT_FLOAT_EQ(world[0].x, -9.14382f);
  EXPECT_FLOAT_EQ(world[0].y, 0.32f);
}

TEST(StagePaths, BadRequestsAreLoggedWithAFallback) {
  gk::LogCapture log;
  EXPECT_EQ(&StagePaths::Get(-3), &StagePaths::Get(0));
  EXPECT_EQ(StagePaths::WayOfStage(84), 0);
  EXPECT_TRUE(StagePaths::WorldWaypoints(0, 1, 1.77f).empty());  // stage 0 walks one path
  EXPECT_EQ(log.Count(gk::LogLevel::Error), 3);
}

}  // namespace
