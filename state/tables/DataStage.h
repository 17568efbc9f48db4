#pragma once
// One row of the stage table (assets/csv/DataStage.csv).

class DataStage {
 public:
  int id = 0;
  int way = 0;        // path layout: 1 two paths, 2 detours, 3 three paths, 4 ship, other one path
  int wave = 0;       // waves played
  int gold = 0;       // coins at the start of the stage
  int extension = 0;  // camera-scroll code 0 to 6

  DataStage() = default;
  DataStage(int id, int way, int wave, int gold, int extension)
      : id(id), way(way), wave(wave), gold(gold), extension(extension) {}
};
