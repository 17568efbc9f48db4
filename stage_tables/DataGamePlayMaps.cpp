// The grid, water-pirate and fog maps of the campaign stages. The values are generated
// (tools/mapgen/mapgen.py) into constant arrays, which need no initialisation at start-up; the
// jagged tables are filled from them on first read.
#include <cstdint>

#include "stage_tables/DataGamePlay.h"

namespace {

struct StageMapSource {
  int rows;
  int cols;
  const int32_t* grid;    // rows * cols, row 0 first
  const int32_t* pirate;  // rows * cols
  const int32_t* fog;     // rows * cols, or null when nothing is fogged
};

#include "stage_tables/generated/StageMapsData.inc"

static_assert(sizeof(kStageMapSources) / sizeof(kStageMapSources[0]) == 84);

enum class Layer { Grid, Pirate, Fog };

// Each row is its own vector, so no two places share an inner array.
IntTable3 Build(Layer layer) {
  IntTable3 stages;
  stages.reserve(84);
  for (const StageMapSource& src : kStageMapSources) {
    const int32_t* values = layer == Layer::Grid ? src.grid : layer == Layer::Pirate ? src.pirate : src.fog;
    IntTable2 rows;
    rows.reserve(static_cast<size_t>(src.rows));
    for (int r = 0; r < src.rows; ++r) {
      if (values == nullptr) {
        rows.emplace_back(static_cast<size_t>(src.cols), 0);
      } else {
        rows.emplace_back(values + r * src.cols, values + (r + 1) * src.cols);
      }
    }
    stages.push_back(std::move(rows));
  }
  return stages;
}

}  // namespace

const IntTable3& DataGamePlay::BuildGridMaps() {
  static const IntTable3 table = Build(Layer::Grid);
  return table;
}

const IntTable3& DataGamePlay::BuildPirateMaps() {
  static const IntTable3 table = Build(Layer::Pirate);
  return table;
}

const IntTable3& DataGamePlay::BuildFogMaps() {
  static const IntTable3 table = Build(Layer::Fog);
  return table;
}

constinit const StageTable<IntTable3> DataGamePlay::DataGridMap{&DataGamePlay::BuildGridMaps};
constinit const StageTable<IntTable3> DataGamePlay::DataGridPirateMap{&DataGamePlay::BuildPirateMaps};
constinit const StageTable<IntTable3> DataGamePlay::DataFogMap{&DataGamePlay::BuildFogMaps};
