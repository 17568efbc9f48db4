#pragma once
// The level design built into the program: grid, water-pirate and fog maps of the 84 campaign
// stages, their waves and wave levels, the stage-panel enemy icons, and the three endless wave sets
// with their shared level curve. Built once, on first use, and never written afterwards.
#include <cstdint>
#include <vector>

using IntTable1 = std::vector<int32_t>;
using IntTable2 = std::vector<IntTable1>;
using IntTable3 = std::vector<IntTable2>;

class DataGamePlay {
 public:
  DataGamePlay() = default;

  static const IntTable3& DataGridMap;          // [stage][row][col] cell code
  static const IntTable3& DataGridPirateMap;    // [stage][row][col] -k = water-pirate spot k
  static const IntTable3& DataFogMap;           // [stage][row][col] 1 = under fog
  static const IntTable3& DataMonster;          // [stage][wave][k] enemy id
  static const IntTable3& DataLevelMonster;     // [stage][wave][0] wave level
  static const IntTable2& DataMonsterStage;     // [stage][k] stage-panel icon enemy id
  static const IntTable2& DataMonsterEndless0;  // [wave][k] endless period 0
  static const IntTable2& DataMonsterEndless1;  // [wave][k] endless period 1
  static const IntTable2& DataMonsterEndless2;  // [wave][k] endless period 2
  static const IntTable1& DataLevelMonsterEndless;  // [wave] endless wave level, all periods
};
