#pragma once
// The seven definition tables, read from their CSV text assets once when the title scene's reader is
// created. Rows stay in the static arrays below for the whole run; the title start copies them into
// DataController's definition lists.
//
// Grammar: the grid form of the platform reader (lines split at '\n', a '\r' stays in the line and ends
// its cells; quoted cells keep their commas, "" becomes "), row 0 is a header and is never read, rows
// whose first cell is empty are skipped. Numbers are read in the
// invariant form whatever the process locale.
//
// A cell that does not parse is logged with its table, line and column and only that row is dropped;
// the rest of the table and the other tables are still read.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Csv.h"
#include "platform/core/Resources.h"
#include "state/tables/DataMission.h"
#include "state/tables/DataStage.h"
#include "state/tables/InfoSkillHero.h"
#include "state/tables/Items.h"
#include "state/tables/StatDragons.h"
#include "state/tables/StatHeroes.h"

using CsvGrid = gk::CsvGrid;  // [column, row] cell texts, see platform/core/Csv.h

class CSVReader : public gk::Component {
 public:
  // ---- scene-set text assets ----
  gk::TextAsset csvDataStage, csvDataHeroes, csvDataDragons, csvDataMission, csvDataMissionDaily, csvDataItems,
      csvDataSkills;

  // ---- grids of the last read, one per asset ----
  CsvGrid gridDataStage, gridDataHeroes, gridDataDragons, gridDataMission, gridDataMissionDaily, gridDataItems,
      gridDataSkills;

  // ---- rows, kept for the whole run ----
  static std::vector<DataStage> dataStage;
  static std::vector<StatHeroes> dataHeroes;
  static std::vector<StatDragons> dataDragons;
  static std::vector<DataMission> dataMission;
  static std::vector<DataMission> dataMissionDaily;
  static std::vector<Items> dataItems;
  static std::vector<InfoSkillHero> dataSkills;

  void Awake() override;  // invariant number form, then LoadDataGame

  // Loads the shipped tables "csv/DataStage" ... "csv/DataSkills" into the seven asset fields
  // (for scene builders and tools; a missing asset is logged and leaves its field empty).
  void SetShippedAssets();

  // ---- readers of the component's own grids ----
  std::vector<DataStage> GetDataStage() const;
  std::vector<StatHeroes> GetDataHeroes() const;
  std::vector<StatDragons> GetDataDragons() const;
  std::vector<DataMission> GetDataMission() const;
  std::vector<DataMission> GetDataMissionDaily() const;
  std::vector<Items> GetDataItems() const;
  std::vector<InfoSkillHero> GetDataSkills() const;

  // ---- the same readers over any grid; `table` names the table in log lines ----
  static std::vector<DataStage> ReadDataStage(const CsvGrid& grid, std::string_view table = "DataStage");
  static std::vector<StatHeroes> ReadDataHeroes(const CsvGrid& grid, std::string_view table = "DataHeroes");
  static std::vector<StatDragons> ReadDataDragons(const CsvGrid& grid, std::string_view table = "DataDragons");
  static std::vector<DataMission> ReadDataMission(const CsvGrid& grid, std::string_view table = "DataMission");
  static std::vector<Items> ReadDataItems(const CsvGrid& grid, std::string_view table = "DataItems");
  static std::vector<InfoSkillHero> ReadDataSkills(const CsvGrid& grid, std::string_view table = "DataSkills");

  // ---- grammar (the platform reader's grid form) ----
  static CsvGrid SplitCsvGrid(std::string_view csvText) { return gk::SplitCsvGrid(csvText); }
  static std::vector<std::string> SplitCsvLine(std::string_view line) { return gk::SplitCsvLine(line); }
  // Positions (column, row) of every filled cell whose text equals data, rows first.
  static std::vector<std::array<int, 2>> GetIndexData(std::string_view data, const CsvGrid& grid);
  static void DebugOutputGrid(const CsvGrid& grid);  // each cell then "|", a line feed per row

 private:
  void LoadDataGame();
};
