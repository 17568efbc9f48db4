#pragma once
// Lookups over the campaign map tables of DataGamePlay (grid, water-pirate and fog maps) that the
// battle set-up, the map templates and the stage screens share.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "stage_tables/StagePaths.h"

class StageMaps {
 public:
  static constexpr int kStageCount = 84;     // campaign stages 0..83
  static constexpr int kStagesPerMap = 12;   // map m holds stages 12m .. 12m + 11

  static bool IsCampaignStage(int stage);    // 0..83
  static int MapOfStage(int stage);          // stage / 12
  static int FirstStageOfMap(int map);       // 12 * map
  // The name players read for a stage, on every screen: map and stage within it from 1, joined by
  // a hyphen (stage 9 is "1-10", 23 is "2-12").
  static std::string Label(int stage);

  // World position of square (row, col) of a map with `rows` rows, for a battle set up with the
  // screen factor `aspectRatio` (GameManager::aspectRatio, 1.77 by default): columns are
  // aspectRatio apart with column 0 at x = -5.166 aspectRatio, rows 1 apart with the bottom row at
  // y = -2.68. Also places points just beyond the border (an exit waypoint).
  static gk::Vector3 WorldPosition(int row, int col, int rows, float aspectRatio);
  static gk::Vector3 WorldPosition(int stage, GridPoint square, float aspectRatio);  // rows of that stage

  static int Rows(int stage);  // rows of the stage's maps; 0 off the table (logged)
  static int Cols(int stage);  // columns; 0 off the table (logged)

  // Sprite of a cell code, into spriteGridCell / spriteGridCellClick: the code itself below 100,
  // 1 from 100 on (trees, altars and attacking trees are build cells underneath).
  static int SpriteIndex(int cellCode);

  // The -1 squares of the stage's pirate map in the order the battle's pirate pass meets them:
  // bottom row first, left to right within a row. Empty off the table (logged).
  static std::vector<GridPoint> Entries(int stage);
};
