#pragma once
// The data of the battle tutorial: where its named points lie on each stage's grid
// (assets/tutorial/points.csv: stage, point, col, row), the gift heroes of the early stages, the
// one-time tips and the tip button's tip by stage.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage_tables/StagePaths.h"

namespace tutorial_points {

inline constexpr const char* kFolder = "tutorial";
inline constexpr const char* kStem = "points";  // assets/tutorial/points*.csv

// Every point name the tutorial knows, in its field order.
const std::vector<std::string>& PointNames();

struct PointRow {
  int stage = 0;
  std::string point;
  GridPoint square;
};
// Rows of a points table; a row that cannot be read (bad number, unknown stage or point, a second
// row for the same stage and point) is logged with its source and line and skipped.
std::vector<PointRow> ParsePoints(std::string_view text, std::string_view source);
const std::vector<PointRow>& Points();      // the shipped table, read once
void SetPoints(std::vector<PointRow> rows);  // tests: a table of their own
void ResetPoints();                          // back to the shipped table on next read
std::optional<GridPoint> Find(int stage, std::string_view point);

// A gift hero: placed free on the cell under `point` when the stage's battle starts.
struct Gift {
  const char* point;
  int family, kind, tier;  // typeClass, typeInClass, tier
};
const std::vector<Gift>& GiftsOf(int stage);  // empty for stages without gifts

// One-time tips, by their flag id in GameManager::tipGame.
inline constexpr int kTipSeen = 0, kTipHeal = 1, kTipBlink = 2, kTipHammer = 3, kTipStealGold = 4,
                     kTipBreakTower = 5, kTipWitchDoctor = 6, kTipAwake = 7, kTipClown = 8;
const char* TipName(int id);   // "TipTutorialSeen" ...; null off the table
int StageTip(int stage);       // the tip a stage shows once when it starts, or -1
int TipButtonTip(int stage);   // the tip of the tip button (stages 1 to 10), or -1

// How a point is used on a stage, for the data checks.
enum class Use { Gift, BuildAct, DefenceAct };  // a build cell (kind 1), a defence cell (kind 4)
struct PointUse {
  int stage;
  std::string point;
  Use use;
};
std::vector<PointUse> Uses();  // every point each stage's tutorial reads

}  // namespace tutorial_points
