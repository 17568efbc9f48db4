/*
 * Answers questions about a campaign stage by arithmetic on its number or by reading the shared
 * map tables. Lookups that read a table go through CheckStage first, which logs a bad number and
 * lets them return zero or an empty list; the pure arithmetic does no range check. Rows also feeds
 * the stage form of WorldPosition.
 */
#include "stage_tables/StageMaps.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "stage_tables/DataGamePlay.h"

namespace {

bool CheckStage(int stage, const char* what) {
  if (StageMaps::IsCampaignStage(stage)) return true;
  gk::LogError(std::string("StageMaps::") + what + ": no campaign stage " + std::to_string(stage));
  return false;
}

}  // namespace

bool StageMaps::IsCampaignStage(int stage) { return stage >= 0 && stage < kStageCount; }

int StageMaps::MapOfStage(int stage) { return stage / kStagesPerMap; }

int StageMaps::FirstStageOfMap(int map) { return map * kStagesPerMap; }

std::string StageMaps::Label(int stage) {
  return std::to_string(MapOfStage(stage) + 1) + "-" + std::to_string(stage % kStagesPerMap + 1);
}

gk::Vector3 StageMaps::WorldPosition(int row, int col, int rows, float aspectRatio) {
  const float x = aspectRatio * (static_cast<float>(col) - 5.166f);
  // Row 0 is the top of the map while y grows upwards, so the row is flipped: with 7 rows, row 6
  // gives -2.68 and row 0 gives 3.32.
  const float y = static_cast<float>(rows - 1 - row) - 2.68f;
  return {x, y, 0.0f};
}

gk::Vector3 StageMaps::WorldPosition(int stage, GridPoint square, float aspectRatio) {
  return WorldPosition(square.row, square.col, Rows(stage), aspectRatio);
}

int StageMaps::Rows(int stage) {
  if (!CheckStage(stage, "Rows")) return 0;
  return static_cast<int>(DataGamePlay::DataGridMap[static_cast<size_t>(stage)].size());
}

int StageMaps::Cols(int stage) {
  if (!CheckStage(stage, "Cols")) return 0;
  const IntTable2& grid = DataGamePlay::DataGridMap[static_cast<size_t>(stage)];
  return grid.empty() ? 0 : static_cast<int>(grid[0].size());
}

int StageMaps::SpriteIndex(int cellCode) { return cellCode < 100 ? cellCode : 1; }

std::vector<GridPoint> StageMaps::Entries(int stage) {
  std::vector<GridPoint> out;
  if (!CheckStage(stage, "Entries")) return out;
  const IntTable2& pirate = DataGamePlay::DataGridPirateMap[static_cast<size_t>(stage)];
  // The signed cast matters: an empty map starts at -1 and skips the loop, and r >= 0 can turn
  // false.
  for (int r = static_cast<int>(pirate.size()) - 1; r >= 0; --r) {
    const IntTable1& row = pirate[static_cast<size_t>(r)];
    for (int c = 0; c < static_cast<int>(row.size()); ++c) {
      if (row[static_cast<size_t>(c)] == -1) out.push_back({c, r});
    }
  }
  return out;
}
