#pragma once
// A unit data table under assets/units/: a header row, a defaults row whose path is "*", then one
// row per template path. An empty cell takes the defaults row's value; a cell that does not parse
// as its type is logged and takes the default too, so a broken row never stops the battle.
//
//   UnitTable t = UnitTable::Load("units/heroes_soldiers");
//   for (const UnitRow& row : t.rows) row.Float("timeAtk")
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct UnitRow {
  std::string path;
  std::string source;  // "units/heroes_soldiers line 4", for log lines
  std::map<std::string, std::string, std::less<>> cells;
  std::shared_ptr<const std::map<std::string, std::string, std::less<>>> defaults;

  std::string Text(std::string_view column) const;
  float Float(std::string_view column) const;
  int Int(std::string_view column) const;
  bool Flag(std::string_view column) const;  // 0/1
  bool Has(std::string_view column) const;   // a non-empty cell here or in the defaults
};

class UnitTable {
 public:
  std::string name;
  std::vector<std::string> columns;
  std::shared_ptr<std::map<std::string, std::string, std::less<>>> defaults =
      std::make_shared<std::map<std::string, std::string, std::less<>>>();
  std::vector<UnitRow> rows;

  static UnitTable Load(std::string_view resourcePath);  // missing file: logged, no rows
  // Every assets/<folder>/<stem>*.csv (other lanes ship their own rows of a shared table), each
  // with its own header and defaults.
  static std::vector<UnitTable> LoadAll(std::string_view folder, std::string_view stem);
  static UnitTable Parse(std::string_view csvText, std::string_view name);
  const UnitRow* Find(std::string_view path) const;
};
