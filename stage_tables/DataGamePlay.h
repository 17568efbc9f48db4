#pragma once
// The level design built into the program: grid, water-pirate and fog maps of the 84 campaign
// stages, their waves and wave levels, the stage-panel enemy icons, and the three endless wave sets
// with their shared level curve. Built once, on first use, and never written afterwards.
//
// Every table reads as nested vectors indexed outer first: DataGridMap[stage][row][col],
// DataMonster[stage][wave][k], DataMonsterEndless0[wave][k] ...
//
// The three map tables are StageTable handles: constant-initialised (a function pointer, no
// constructor runs), so a read from any other file's static initialiser is safe; the first read
// calls the builder, which fills a function-local static once. The wave tables are references
// bound when their file's static initialisers run: read them only once main() has begun.
#include <cstddef>
#include <cstdint>
#include <vector>

using IntTable1 = std::vector<int32_t>;
using IntTable2 = std::vector<IntTable1>;
using IntTable3 = std::vector<IntTable2>;

// Read-only handle on a table that is built on its first read and lives until the process ends.
template <class T>
class StageTable {
 public:
  using Builder = const T& (*)();
  constexpr explicit StageTable(Builder build) : build_(build) {}

  const T& Get() const { return build_(); }
  operator const T&() const { return build_(); }  // NOLINT: reads like the table itself
  decltype(auto) operator[](std::size_t i) const { return build_()[i]; }
  decltype(auto) at(std::size_t i) const { return build_().at(i); }
  std::size_t size() const { return build_().size(); }
  bool empty() const { return build_().empty(); }
  auto begin() const { return build_().begin(); }
  auto end() const { return build_().end(); }

 private:
  Builder build_;
};

class DataGamePlay {
 public:
  DataGamePlay() = default;

  static const StageTable<IntTable3> DataGridMap;        // [stage][row][col] cell code: 0 none, 1 build, 4 defence, 100 tree, 102 fire altar
  static const StageTable<IntTable3> DataGridPirateMap;  // [stage][row][col] -k = water-pirate spot k (-1 an entry); >= 0 nothing
  static const StageTable<IntTable3> DataFogMap;         // [stage][row][col] 1 = starts under fog
  static const IntTable3& DataMonster;          // [stage][wave][k] enemy id
  static const IntTable3& DataLevelMonster;     // [stage][wave][0] wave level
  static const IntTable2& DataMonsterStage;     // [stage][k] stage-panel icon enemy id
  static const IntTable2& DataMonsterEndless0;  // [wave][k] endless period 0
  static const IntTable2& DataMonsterEndless1;  // [wave][k] endless period 1
  static const IntTable2& DataMonsterEndless2;  // [wave][k] endless period 2
  static const IntTable1& DataLevelMonsterEndless;  // [wave] endless wave level, all periods

 private:
  static const IntTable3& BuildGridMaps();
  static const IntTable3& BuildPirateMaps();
  static const IntTable3& BuildFogMaps();
};
