/*
 * Turns CSV text into rows that answer typed questions by column name. Load and LoadAll fetch the
 * text and hand it to Parse, which takes the first record as the header and gives each row a
 * pointer to the table's one defaults map. The readers look in the row's own cells first and then
 * in that map, so a lookup always has an answer: at worst an empty string, 0 or false.
 */
#include "heroes/units/UnitTable.h"

#include "platform/core/Csv.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace {

bool ParseFloat(const std::string& text, float& out) { return gk::ParseCsvReal(text, out); }

}  // namespace

std::string UnitRow::Text(std::string_view column) const {
  auto it = cells.find(column);
  if (it != cells.end() && !it->second.empty()) return it->second;
  if (defaults != nullptr) {
    auto d = defaults->find(column);
    if (d != defaults->end()) return d->second;
  }
  return {};
}

bool UnitRow::Has(std::string_view column) const {
  // Text() without the copy: templates ask while they build, many times a second in a battle.
  if (auto it = cells.find(column); it != cells.end() && !it->second.empty()) return true;
  if (defaults == nullptr) return false;
  auto d = defaults->find(column);
  return d != defaults->end() && !d->second.empty();
}

float UnitRow::Float(std::string_view column) const {
  float v = 0;
  auto it = cells.find(column);
  if (it != cells.end() && !it->second.empty()) {
    if (ParseFloat(it->second, v)) return v;
    gk::LogError(source + ": column " + std::string(column) + " \"" + it->second + "\" is no number; default used");
  }
  // Reached for an absent, empty or unreadable cell; a default that does not parse gives 0 without
  // a log line.
  if (defaults != nullptr) {
    auto d = defaults->find(column);
    if (d != defaults->end() && ParseFloat(d->second, v)) return v;
  }
  return 0;
}

// Truncates toward zero, so a cell of 2.9 reads as 2, and 0.5 counts as false in Flag().
int UnitRow::Int(std::string_view column) const { return static_cast<int>(Float(column)); }

bool UnitRow::Flag(std::string_view column) const { return Int(column) != 0; }

UnitTable UnitTable::Parse(std::string_view csvText, std::string_view tableName) {
  UnitTable t;
  t.name = std::string(tableName);
  auto records = gk::ParseCsvRecords(csvText, tableName, {.comments = true});
  bool header = true;
  for (const auto& r : records) {
    if (header) {
      t.columns = r.cells;
      header = false;
      continue;
    }
    // The loop below indexes columns by cell position, so a longer row would read past the header.
    // A shorter one is fine: its missing columns are absent from the map and read as defaults.
    if (r.cells.size() > t.columns.size()) {
      gk::LogError(t.name + " line " + std::to_string(r.line) + ": more cells than columns; row skipped");
      continue;
    }
    std::map<std::string, std::string, std::less<>> cells;
    for (size_t i = 0; i < r.cells.size(); ++i) cells[t.columns[i]] = r.cells[i];
    const std::string& path = r.cells[0];
    // The map is filled in place, not replaced, because rows already parsed hold this same
    // pointer; the defaults row may therefore stand anywhere below the header.
    if (path == "*") {
      *t.defaults = std::move(cells);
      continue;
    }
    if (path.empty()) {
      gk::LogError(t.name + " line " + std::to_string(r.line) + ": row without a path skipped");
      continue;
    }
    UnitRow row;
    row.path = path;
    row.source = t.name + " line " + std::to_string(r.line);
    row.cells = std::move(cells);
    row.defaults = t.defaults;
    t.rows.push_back(std::move(row));
  }
  return t;
}

UnitTable UnitTable::Load(std::string_view resourcePath) {
  auto text = gk::Resources::LoadText(resourcePath);
  if (!text) {
    gk::LogError("Unit table \"" + std::string(resourcePath) + "\" is missing");
    UnitTable t;
    t.name = std::string(resourcePath);
    return t;
  }
  return Parse(text->text, resourcePath);
}

std::vector<UnitTable> UnitTable::LoadAll(std::string_view folder, std::string_view stem) {
  std::vector<UnitTable> out;
  for (const auto& text : gk::Resources::LoadTextsWithStem(folder, stem)) out.push_back(Parse(text.text, text.path));
  if (out.empty()) gk::LogError("Unit table \"" + std::string(folder) + "/" + std::string(stem) + "\" is missing");
  return out;
}

// With duplicate paths the first row wins; the pointer goes stale once rows is changed or
// destroyed.
const UnitRow* UnitTable::Find(std::string_view path) const {
  for (const auto& row : rows)
    if (row.path == path) return &row;
  return nullptr;
}
