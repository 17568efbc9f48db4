#pragma once
// Enemy paths of the campaign stages, designed with their maps (tools/mapgen/mapgen.py): the
// battle's map templates ("BGGamePlay/Map" + stage) take their waypoint lists from here.
//
// A path is a list of waypoints in grid coordinates, entry first: the entry is the path's -1
// square of the pirate map, each further point a turn of the way, and the last point lies one
// step beyond the border where the enemies leave the map. Consecutive points share a row or a
// column, and every square between them is free of build cells. Path k of a stage with several
// entries starts at the k-th -1 square in the order the battle's pirate pass meets them (bottom
// row first, left to right), so path 1 enters where `startWave` stands; the two paths of a way
// that forks from one entry (stages 7, 13, 78, 52, 55) both start there. Stage 71 is the exception:
// nearly every square is a build cell, its enemies enter anywhere on the border, and its path 1
// is the two free squares in the middle, where they take hearts.
#include <vector>

#include "platform/core/Math.h"

struct GridPoint {
  int col = 0;
  int row = 0;
  constexpr bool operator==(const GridPoint&) const = default;
};

using StagePath = std::vector<GridPoint>;

class StagePaths {
 public:
  static constexpr int kStageCount = 84;

  // Paths 1, 2, 3 of a stage, in the spawner's order: as many as its layout walks (see
  // LayoutPathCount), plus path 2 on the one-path stages whose waves send an enemy along it
  // (30, 31, 34: a copy of path 1; 68, 71: a loop for the circling kinds). A stage off the table
  // answers stage 0's paths and logs an error.
  static const std::vector<StagePath>& Get(int stage);

  // The `way` (path layout) that the stage table's row must hold for these maps: 1 two paths,
  // 3 three paths, 4 the pirate ship (48, 49, 57, 58), 0 one path. Off the table: 0, logged.
  static int WayOfStage(int stage);

  static int LayoutPathCount(int way);  // paths a layout walks: 2 for way 1, 3 for way 3, else 1

  // Waypoints of path `path` (0-based) as world positions for a battle set up with this screen
  // factor (GameManager::aspectRatio); empty when the stage has no such path (logged).
  static std::vector<gk::Vector3> WorldWaypoints(int stage, int path, float aspectRatio);

  // Routes of a scene boss that sends enemies along routes of its own (the captain of stage 56:
  // three, start first, over squares without a build cell); empty for every other stage.
  static const std::vector<StagePath>& BossRoutes(int stage);
  // Route `route` (0-based) as world positions; empty when the stage has no such route (logged).
  static std::vector<gk::Vector3> WorldBossRoute(int stage, int route, float aspectRatio);
};
