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

// Paths fill the fixed array from the front; count says how many are in use, and later slots are
// not read.
struct StagePathSource {
  int way;
  int count;
  PathSpan paths[3];
};

// Carries its own stage number, unlike StagePathSource, whose position in the table is the stage,
// so a stage without a boss route needs no row.
struct StageBossRouteSource {
  int stage;
  int count;
  PathSpan routes[3];
};

#include "stage_tables/generated/StagePathsData.inc"

// Get and WayOfStage index by stage after checking against kStageCount, so the table must have
// exactly that many rows.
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

const std::vector<std::vector<StagePath>>& AllBossRoutes() {
  static const std::vector<std::vector<StagePath>> all = [] {
    // Sized up front rather than reserved, because routes are placed by stage number; a stage that
    // no row names keeps an empty list.
    std::vector<std::vector<StagePath>> stages(StagePaths::kStageCount);
    for (const StageBossRouteSource& src : kStageBossRouteSources) {
      for (int i = 0; i < src.count; ++i)
        stages[static_cast<size_t>(src.stage)].emplace_back(src.routes[i].points, src.routes[i].points + src.routes[i].size);
    }
    return stages;
  }();
  return all;
}

std::vector<gk::Vector3> ToWorld(int stage, const StagePath& path, float aspectRatio) {
  std::vector<gk::Vector3> out;
  // Falls back to stage 0 as Get does, so the row count belongs to the same map as the path.
  const int rows = StageMaps::Rows(StageMaps::IsCampaignStage(stage) ? stage : 0);
  for (const GridPoint& p : path) out.push_back(StageMaps::WorldPosition(p.row, p.col, rows, aspectRatio));
  return out;
}

}  // namespace

const std::vector<StagePath>& StagePaths::BossRoutes(int stage) {
  // Static, so the reference returned for a bad stage stays valid after the call.
  static const std::vector<StagePath> none;
  if (stage < 0 || stage >= kStageCount) return none;
  return AllBossRoutes()[static_cast<size_t>(stage)];
}

std::vector<gk::Vector3> StagePaths::WorldBossRoute(int stage, int route, float aspectRatio) {
  const std::vector<StagePath>& routes = BossRoutes(stage);
  // A stage outside the campaign has an empty list, so it ends here too, whatever the route.
  if (route < 0 || route >= static_cast<int>(routes.size())) {
    gk::LogError("StagePaths::WorldBossRoute: stage " + std::to_string(stage) + " has no boss route " +
                 std::to_string(route + 1));
    return {};
  }
  return ToWorld(stage, routes[static_cast<size_t>(route)], aspectRatio);
}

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
  // Read straight from the constant table, so the path vectors are not built for it.
  return kStagePathSources[stage].way;
}

// Every other way counts as one path, including the 0 that WayOfStage returns for a bad stage.
int StagePaths::LayoutPathCount(int way) {
  if (way == 1) return 2;
  if (way == 3) return 3;
  return 1;
}

std::vector<gk::Vector3> StagePaths::WorldWaypoints(int stage, int path, float aspectRatio) {
  std::vector<gk::Vector3> out;
  // A bad stage does not stop here: stage 90 is logged by Get, and path is then checked against
  // the list of stage 0.
  const std::vector<StagePath>& paths = Get(stage);
  if (path < 0 || path >= static_cast<int>(paths.size())) {
    gk::LogError("StagePaths::WorldWaypoints: stage " + std::to_string(stage) + " has no path " +
                 std::to_string(path + 1));
    return out;
  }
  return ToWorld(stage, paths[static_cast<size_t>(path)], aspectRatio);
}
