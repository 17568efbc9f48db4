#pragma once
// The 84 map templates "BGGamePlay/Map<n>" (background, paths, ship) and the grid and map-object
// templates the battle controller creates.
#include <string>
#include <string_view>
#include <vector>

// One object a map carries besides its paths (storm buttons, temples), from the table
// assets/units/map_structures*.csv: stage,template,col,row (a square of the stage's grid).
struct MapStructure {
  int stage = 0;
  std::string templatePath;
  int col = 0;
  int row = 0;
  bool operator==(const MapStructure&) const = default;
};

class MapTemplates {
 public:
  // Sorting order of the fog tiles: they hide what lies under them from sight and from touches.
  static constexpr int kFogOrder = 20;
  // The build overlay lies under every unit (order 0) and every road walker, and above the map's
  // trees, saplings and altars, so that a touch on such a cell picks the cell while it shows.
  static constexpr int kGridOrder = -10;
  static constexpr int kCellObjectOrder = -15;

  static void Register();

  // Rows of a structure table; bad rows are logged and skipped.
  static std::vector<MapStructure> ParseStructures(std::string_view csv, std::string_view source);
  // The shipped table, read on first use; SetStructures replaces it (tests) until the next engine
  // reset, after which the shipped table is read again.
  static const std::vector<MapStructure>& Structures();
  static void SetStructures(std::vector<MapStructure> rows);
};
