// The path lists are generated (tools/mapgen/mapgen.py) into constant arrays beside the maps and
// copied into vectors on first read.
#include "stage_tables/StagePaths.h"

#include <string>

#include "platform/core/Log.h"
#include "stage_tables/StageMaps.h"

namespace {

struct PathSpan {
  const GridPoint* points;
  int size;
};

struct StagePathSource {
  int way;
  int count;
  PathSpan paths[3];
};

#include "stage_tables/generated/StagePathsData.inc"

static_assert(sizeof(kStagePathSources) / sizeof(kStagePathSources[0]) == StagePaths::kStageCount);

const std::vector<std::vector<StagePath>>& AllPaths() {
  static const std::vector<std::vector<StagePath>> all = [] {
    std::vector<std::vector<StagePath>> stages;
    stages.reserve(StagePaths::kStageCount);
    for (const StagePathSource& src : kStagePathSources) {
      std::vector<StagePath> paths;
      for (int i = 0; i < src.count; ++i) {
        paths.emplace_back(src.paths[i].points, src.paths[i].points + src.paths[i].size);
      }
      stages.push_back(std::move(paths));
    }
    return stages;
  }();
  return all;
}

}  // namespace

const std::vector<StagePath>& StagePaths::Get(int stage) {
  if (stage < 0 || stage >= kStageCount) {
    gk::LogError("StagePaths::Get: no campaign stage " + std::to_string(stage) + "; using stage 0");
    stage = 0;
  }
  return AllPaths()[static_cast<size_t>(stage)];
}

int StagePaths::WayOfStage(int stage) {
  if (stage < 0 || stage >= kStageCount) {
    gk::LogError("StagePaths::WayOfStage: no campaign stage " + std::to_string(stage));
    return 0;
  }
  return kStagePathSources[stage].way;
}

int StagePaths::LayoutPathCount(int way) {
  if (way == 1) return 2;
  if (way == 3) return 3;
  return 1;
}

std::vector<gk::Vector3> StagePaths::WorldWaypoints(int stage, int path, float aspectRatio) {
  std::vector<gk::Vector3> out;
  const std::vector<StagePath>& paths = Get(stage);
  if (path < 0 || path >= static_cast<int>(paths.size())) {
    gk::LogError("StagePaths::WorldWaypoints: stage " + std::to_string(stage) + " has no path " +
                 std::to_string(path + 1));
    return out;
  }
  const int rows = StageMaps::Rows(StageMaps::IsCampaignStage(stage) ? stage : 0);
  for (const GridPoint& p : paths[static_cast<size_t>(path)]) {
    out.push_back(StageMaps::WorldPosition(p.row, p.col, rows, aspectRatio));
  }
  return out;
}
