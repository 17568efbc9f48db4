/*
 * Turns CSV text into typed rows in two stages: LoadDataGame splits the assets into grids, then
 * reads the grids into the static arrays. The row readers share ReadRows, which walks the data
 * lines and hands a RowCursor to a lambda that builds one row from fixed column numbers. The
 * cursor remembers the first failure, so the lambdas need no checks of their own and ReadRows
 * drops a failed row at the end. The static readers touch neither the arrays nor the component's
 * grids.
 */
#include "state/tables/CSVReader.h"

#include <string>
#include <utility>

#include "platform/core/Log.h"

std::vector<DataStage> CSVReader::dataStage;
std::vector<StatHeroes> CSVReader::dataHeroes;
std::vector<StatDragons> CSVReader::dataDragons;
std::vector<DataMission> CSVReader::dataMission;
std::vector<DataMission> CSVReader::dataMissionDaily;
std::vector<Items> CSVReader::dataItems;
std::vector<InfoSkillHero> CSVReader::dataSkills;

// [SECTION] Grid utilities

std::vector<std::array<int, 2>> CSVReader::GetIndexData(std::string_view data, const CsvGrid& grid) {
  std::vector<std::array<int, 2>> found;
  // Both loops stop one short of the grid's size, as in DebugOutputGrid: with 4 rows and 3
  // columns, rows 0 to 2 and columns 0 to 1 are searched.
  for (int y = 0; y < grid.Rows() - 1; ++y) {
    for (int x = 0; x < grid.Columns() - 1; ++x) {
      // A missing cell is not the same as an empty one: searching for an empty text finds only
      // cells that exist and hold no characters.
      auto cell = grid.Cell(x, y);
      if (cell && *cell == data) found.push_back({x, y});
    }
  }
  return found;
}

void CSVReader::DebugOutputGrid(const CsvGrid& grid) {
  std::string out;
  for (int y = 0; y < grid.Rows() - 1; ++y) {
    for (int x = 0; x < grid.Columns() - 1; ++x) {
      if (auto cell = grid.Cell(x, y)) out += *cell;
      // The bar is written for a missing cell too, so the columns stay countable in the log.
      out += '|';
    }
    out += '\n';
  }
  gk::LogDebug(out);
}

// [SECTION] Row readers

namespace {

// Reads the cells of one grid row; the first bad cell is logged and marks the row as failed.
class RowCursor {
 public:
  RowCursor(const CsvGrid& grid, int row, std::string_view table) : grid_(grid), row_(row), table_(table) {}

  // Must be asked after the whole row has been read, because a later cell can still fail it.
  bool ok() const { return ok_; }

  // Returns 0 when the cell is missing or an earlier one failed. The caller can't tell that from a
  // real 0, so the value counts only while ok() holds.
  int Int(int column, const char* name) {
    int v = 0;
    if (auto cell = Get(column, name)) {
      if (!gk::ParseCsvInt(*cell, v)) Fail(column, name, "\"" + std::string(*cell) + "\" is not an integer");
    }
    return v;
  }

  float Real(int column, const char* name) {
    float v = 0;
    if (auto cell = Get(column, name)) {
      if (!gk::ParseCsvReal(*cell, v)) Fail(column, name, "\"" + std::string(*cell) + "\" is not a number");
    }
    return v;
  }

  // Copies the cell, so the row does not depend on the grid's storage. Any text is accepted, and
  // only a missing cell fails.
  std::string Text(int column, const char* name) {
    auto cell = Get(column, name);
    return cell ? std::string(*cell) : std::string();
  }

 private:
  std::optional<std::string_view> Get(int column, const char* name) {
    // After the first failure the remaining reads stop here, so a bad row gives one log entry
    // instead of one for each later column.
    if (!ok_) return std::nullopt;
    auto cell = grid_.Cell(column, row_);
    if (!cell) Fail(column, name, "the cell is missing");
    return cell;
  }

  void Fail(int column, const char* name, const std::string& why) {
    ok_ = false;
    gk::LogError("CSV table " + std::string(table_) + ", line " + std::to_string(row_ + 1) + ", column " +
                 std::to_string(column + 1) + " (" + name + "): " + why + "; row skipped");
  }

  // Borrowed, like the characters behind table_: both must outlive the cursor, which lives for one
  // pass of the loop in ReadRows.
  const CsvGrid& grid_;
  int row_;
  std::string_view table_;
  bool ok_ = true;
};

// Make gets a cursor and must read its cells through it, or a failure goes unnoticed. Rows keep
// the order of the grid. The last grid row is not read: with Rows() 5, rows 1 to 3 are, and a grid
// of two rows or fewer gives an empty vector.
template <class Row, class Make>
std::vector<Row> ReadRows(const CsvGrid& grid, std::string_view table, Make make) {
  std::vector<Row> rows;
  const int lines = grid.Rows() - 1;
  for (int y = 1; y < lines; ++y) {  // line 0 is the header
    auto first = grid.Cell(0, y);
    // Tested before a cursor exists, so a blank line is passed over without an error in the log.
    if (!first || first->empty()) continue;
    RowCursor c(grid, y, table);
    Row row = make(c);
    // The lambda has run to its end even after a bad cell; here its half-filled row is thrown
    // away.
    if (c.ok()) rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

std::vector<DataStage> CSVReader::ReadDataStage(const CsvGrid& grid, std::string_view table) {
  return ReadRows<DataStage>(grid, table, [](RowCursor& c) {
    return DataStage(c.Int(0, "id"), c.Int(1, "way"), c.Int(2, "wave"), c.Int(3, "gold"), c.Int(4, "extension"));
  });
}

std::vector<StatHeroes> CSVReader::ReadDataHeroes(const CsvGrid& grid, std::string_view table) {
  return ReadRows<StatHeroes>(grid, table, [](RowCursor& c) {
    // Named locals: a braced argument list would not fix the order in which the cells are read.
    const int id = c.Int(0, "id"), typeclass = c.Int(1, "typeclass"), typeinclass = c.Int(2, "typeinclass"),
              tier = c.Int(3, "tier"), star = c.Int(4, "star"), attack = c.Int(5, "attack"), hp = c.Int(6, "hp"),
              armor = c.Int(7, "armor"), attackspeed = c.Int(8, "attackspeed"), range = c.Int(9, "range"),
              crit = c.Int(10, "crit"), critdamage = c.Int(11, "critdamage"),
              reducedamage = c.Int(12, "reducedamage"), iattack = c.Int(13, "iattack"), ihp = c.Int(14, "ihp"),
              classmaterial = c.Int(15, "classmaterial");
    // All sixteen arguments are integers, so a swapped pair would still compile and show up only
    // as wrong stats. Keep them in the constructor's order.
    return StatHeroes(id, typeclass, typeinclass, tier, star, attack, hp, armor, attackspeed, range, crit,
                      critdamage, reducedamage, iattack, ihp, classmaterial);
  });
}

std::vector<StatDragons> CSVReader::ReadDataDragons(const CsvGrid& grid, std::string_view table) {
  return ReadRows<StatDragons>(grid, table, [](RowCursor& c) {
    const int id = c.Int(0, "id"), type = c.Int(1, "type"), star = c.Int(2, "star"), attack = c.Int(3, "attack"),
              hp = c.Int(4, "hp"), attackspeed = c.Int(5, "attackspeed"), range = c.Int(6, "range"),
              iattack = c.Int(7, "iattack"), ihp = c.Int(8, "ihp");
    // The same care applies to these nine integers; the table has no armour or crit columns, so
    // the numbers differ from the hero table's after the star.
    return StatDragons(id, type, star, attack, hp, attackspeed, range, iattack, ihp);
  });
}

std::vector<DataMission> CSVReader::ReadDataMission(const CsvGrid& grid, std::string_view table) {
  return ReadRows<DataMission>(grid, table, [](RowCursor& c) {
    // The daily table passes through these five columns too, so its id and star must be readable
    // integers even if nobody uses them.
    const int id = c.Int(0, "id"), star = c.Int(1, "star"), idbonus = c.Int(2, "idbonus"),
              bonus = c.Int(3, "bonus"), maxprogress = c.Int(4, "maxprogress");
    return DataMission(id, star, idbonus, bonus, maxprogress);
  });
}

std::vector<Items> CSVReader::ReadDataItems(const CsvGrid& grid, std::string_view table) {
  return ReadRows<Items>(grid, table, [](RowCursor& c) {
    Items it;
    it.id = c.Int(0, "id");
    it.type = c.Int(1, "type");
    it.classInType = c.Int(2, "classInType");
    it.levelID = c.Int(3, "levelID");
    it.required = c.Int(4, "required");
    it.nameImage = c.Text(5, "nameImage");
    // This list and names run in parallel: entry k is column 6 + k. For example strengthSub is
    // entry 11 and so column 17, and critSub is entry 17 and column 23. The pointers lead into the
    // local row and serve only within this call.
    float* reals[] = {&it.strength,    &it.agile,    &it.intelligent,    &it.hp,    &it.attack,    &it.armor,
                      &it.range,       &it.dodge,    &it.crit,           &it.critdamage, &it.attackspeed,
                      &it.strengthSub, &it.agileSub, &it.intelligentSub, &it.hpSub, &it.attackSub,
                      &it.armorSub,    &it.critSub};
    static const char* const names[] = {"strength",    "agile",      "intelligent",    "hp",    "attack",
                                        "armor",       "range",      "dodge",          "crit",  "critdamage",
                                        "attackspeed", "strengthSub", "agileSub",      "intelligentSub",
                                        "hpSub",       "attackSub",  "armorSub",       "critSub"};
    // The bound must match the length of both lists; a new column needs an entry in each, at the
    // same place.
    for (int k = 0; k < 18; ++k) *reals[k] = c.Real(6 + k, names[k]);
    return it;
  });
}

std::vector<InfoSkillHero> CSVReader::ReadDataSkills(const CsvGrid& grid, std::string_view table) {
  return ReadRows<InfoSkillHero>(grid, table, [](RowCursor& c) {
    InfoSkillHero s;
    s.id = c.Int(0, "id");
    s.typeclass = c.Int(1, "typeclass");
    s.typeinclass = c.Int(2, "typeinclass");
    s.idskill = c.Int(3, "idskill");
    // Entry k is the value at skill level k and sits in column 4 + k, so level 10 is column 14.
    float* levels[] = {&s.statlevel0, &s.statlevel1, &s.statlevel2, &s.statlevel3, &s.statlevel4, &s.statlevel5,
                       &s.statlevel6, &s.statlevel7, &s.statlevel8, &s.statlevel9, &s.statlevel10};
    static const char* const names[] = {"statlevel0", "statlevel1", "statlevel2", "statlevel3",
                                        "statlevel4", "statlevel5", "statlevel6", "statlevel7",
                                        "statlevel8", "statlevel9", "statlevel10"};
    for (int k = 0; k < 11; ++k) *levels[k] = c.Real(4 + k, names[k]);
    return s;
  });
}

std::vector<DataStage> CSVReader::GetDataStage() const { return ReadDataStage(gridDataStage); }
std::vector<StatHeroes> CSVReader::GetDataHeroes() const { return ReadDataHeroes(gridDataHeroes); }
std::vector<StatDragons> CSVReader::GetDataDragons() const { return ReadDataDragons(gridDataDragons); }
std::vector<DataMission> CSVReader::GetDataMission() const { return ReadDataMission(gridDataMission); }
std::vector<DataMission> CSVReader::GetDataMissionDaily() const {
  // Named here because the shared reader's default would report daily rows as belonging to
  // DataMission.
  return ReadDataMission(gridDataMissionDaily, "DataMissionDaily");
}
std::vector<Items> CSVReader::GetDataItems() const { return ReadDataItems(gridDataItems); }
std::vector<InfoSkillHero> CSVReader::GetDataSkills() const { return ReadDataSkills(gridDataSkills); }

// [SECTION] Component

void CSVReader::Awake() {
  // Set before the load, since LoadDataGame parses all the numbers within the same call.
  gk::UseInvariantNumbers();
  LoadDataGame();
}

// Fills the asset fields and nothing else. The grids and arrays follow in Awake, so a call made
// after it does not change the rows.
void CSVReader::SetShippedAssets() {
  struct Slot {
    const char* path;
    gk::TextAsset* field;
  };
  const Slot slots[] = {{"csv/DataStage", &csvDataStage},
                        {"csv/DataHeroes", &csvDataHeroes},
                        {"csv/DataDragons", &csvDataDragons},
                        {"csv/DataMission", &csvDataMission},
                        {"csv/DataMissionDaily", &csvDataMissionDaily},
                        {"csv/DataItems", &csvDataItems},
                        {"csv/DataSkills", &csvDataSkills}};
  for (const Slot& s : slots) {
    // A path that does not load leaves the field with whatever text it held before.
    if (auto asset = gk::Resources::LoadText(s.path)) *s.field = std::move(*asset);
  }
}

void CSVReader::LoadDataGame() {
  struct Source {
    const char* field;
    const gk::TextAsset* asset;
    CsvGrid* grid;
  };
  const Source sources[] = {{"csvDataStage", &csvDataStage, &gridDataStage},
                            {"csvDataHeroes", &csvDataHeroes, &gridDataHeroes},
                            {"csvDataDragons", &csvDataDragons, &gridDataDragons},
                            {"csvDataMission", &csvDataMission, &gridDataMission},
                            {"csvDataMissionDaily", &csvDataMissionDaily, &gridDataMissionDaily},
                            {"csvDataItems", &csvDataItems, &gridDataItems},
                            {"csvDataSkills", &csvDataSkills, &gridDataSkills}};
  for (const Source& s : sources) {
    // An empty asset does not stop the load: its grid is still replaced, so no cells from an
    // earlier read remain, and the other tables go on.
    if (s.asset->text.empty()) gk::LogError(std::string("CSV asset ") + s.field + " is empty or not set");
    *s.grid = SplitCsvGrid(s.asset->text);
  }
  // The getters read the grids, so this part must follow the loop. The arrays are static and
  // replaced whole, which makes pointers and iterators into their earlier rows invalid.
  dataStage = GetDataStage();
  dataHeroes = GetDataHeroes();
  dataDragons = GetDataDragons();
  dataMission = GetDataMission();
  dataMissionDaily = GetDataMissionDaily();
  dataItems = GetDataItems();
  dataSkills = GetDataSkills();
}
