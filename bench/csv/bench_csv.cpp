// CSV reading: the start-up parse of the seven shipped definition tables, and the throughput of the
// reader's two forms (the definition tables' grid, the records every other table is read as) on a
// 10 MB table against libcsv parsing the same bytes.
#include <benchmark/benchmark.h>
#include <csv.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Csv.h"
#include "state/tables/CSVReader.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const std::vector<std::string>& ShippedTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    for (const char* name : {"DataStage", "DataHeroes", "DataDragons", "DataMission", "DataMissionDaily",
                             "DataItems", "DataSkills"}) {
      t.push_back(ReadFile(std::string(GK_SOURCE_DIR) + "/assets/csv/" + name + ".csv"));
    }
    return t;
  }();
  return texts;
}

// An item-like table of about 10 MB that both grammars split into the same cells: plain integers and
// reals, a quoted text with a comma, and one with doubled quotes.
const std::string& BigTable() {
  static const std::string text = [] {
    std::string t = "id,type,classInType,levelID,required,nameImage,strength,agile,intelligent,hp,attack,armor,"
                    "range,dodge,crit,critdamage,attackspeed,strengthSub,agileSub,intelligentSub,hpSub,"
                    "attackSub,armorSub,critSub,note\n";
    for (int i = 0; t.size() < 10u * 1024 * 1024; ++i) {
      t += std::to_string(i) + "," + std::to_string(i % 3) + "," + std::to_string(i % 23) + "," +
           std::to_string(i % 6) + "," + std::to_string(1 + 2 * (i % 6)) + ",itemPic" + std::to_string(10000 + i % 900);
      for (int k = 0; k < 18; ++k) t += "," + std::to_string((i * 7 + k * 13) % 400) + "." + std::to_string(k % 10);
      t += (i % 4 == 0) ? ",\"worn, then \"\"awakened\"\"\"\n" : ",\"plain, quoted\"\n";
    }
    return t;
  }();
  return text;
}

struct LibcsvCount {
  size_t cells = 0;
  size_t bytes = 0;
  size_t rows = 0;
};

void OnField(void* s, size_t len, void* data) {
  auto* c = static_cast<LibcsvCount*>(data);
  ++c->cells;
  c->bytes += len;
  benchmark::DoNotOptimize(s);
}

void OnRow(int, void* data) { ++static_cast<LibcsvCount*>(data)->rows; }

LibcsvCount ParseLibcsv(const std::string& text) {
  csv_parser p;
  csv_init(&p, 0);
  LibcsvCount count;
  csv_parse(&p, text.data(), text.size(), OnField, OnRow, &count);
  csv_fini(&p, OnField, OnRow, &count);
  csv_free(&p);
  return count;
}

size_t CountCells(const CsvGrid& g) {
  size_t n = 0;
  for (int y = 0; y < g.Rows(); ++y) {
    for (int x = 0; x < g.Columns(); ++x) n += g.Has(x, y) ? 1 : 0;
  }
  return n;
}

// The seven tables as the title scene reads them at start-up: split, then read into rows.
void BM_StartupSevenTables(benchmark::State& state) {
  const auto& t = ShippedTexts();
  size_t bytes = 0;
  for (const std::string& s : t) bytes += s.size();
  for (auto _ : state) {
    auto stage = CSVReader::ReadDataStage(CSVReader::SplitCsvGrid(t[0]));
    auto heroes = CSVReader::ReadDataHeroes(CSVReader::SplitCsvGrid(t[1]));
    auto dragons = CSVReader::ReadDataDragons(CSVReader::SplitCsvGrid(t[2]));
    auto missions = CSVReader::ReadDataMission(CSVReader::SplitCsvGrid(t[3]));
    auto daily = CSVReader::ReadDataMission(CSVReader::SplitCsvGrid(t[4]), "DataMissionDaily");
    auto items = CSVReader::ReadDataItems(CSVReader::SplitCsvGrid(t[5]));
    auto skills = CSVReader::ReadDataSkills(CSVReader::SplitCsvGrid(t[6]));
    benchmark::DoNotOptimize(stage.data());
    benchmark::DoNotOptimize(heroes.data());
    benchmark::DoNotOptimize(dragons.data());
    benchmark::DoNotOptimize(missions.data());
    benchmark::DoNotOptimize(daily.data());
    benchmark::DoNotOptimize(items.data());
    benchmark::DoNotOptimize(skills.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_StartupSevenTables)->Unit(benchmark::kMicrosecond);

// Splitting 10 MB into the grid of cell texts.
void BM_Grid10MB(benchmark::State& state) {
  const std::string& text = BigTable();
  const size_t want = ParseLibcsv(text).cells;
  if (CountCells(CSVReader::SplitCsvGrid(text)) != want) {
    state.SkipWithError("the two parsers disagree on the cells of the table");
    return;
  }
  for (auto _ : state) {
    CsvGrid g = CSVReader::SplitCsvGrid(text);
    benchmark::DoNotOptimize(g.Rows());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Grid10MB)->Unit(benchmark::kMillisecond);

// The streaming records form over the same bytes: every cell seen as a view, nothing kept.
void BM_Cursor10MB(benchmark::State& state) {
  const std::string& text = BigTable();
  size_t cells = 0;
  for (gk::CsvCursor in(text, "bench"); in.Next();) cells += in.Cells().size();
  if (cells != ParseLibcsv(text).cells) {
    state.SkipWithError("the two parsers disagree on the cells of the table");
    return;
  }
  for (auto _ : state) {
    size_t bytes = 0;
    for (gk::CsvCursor in(text, "bench"); in.Next();)
      for (std::string_view c : in.Cells()) bytes += c.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Cursor10MB)->Unit(benchmark::kMillisecond);

// Every record kept, each cell its own string (the form the unit and term tables take).
void BM_Records10MB(benchmark::State& state) {
  const std::string& text = BigTable();
  for (auto _ : state) {
    auto records = gk::ParseCsvRecords(text, "bench");
    benchmark::DoNotOptimize(records.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Records10MB)->Unit(benchmark::kMillisecond);

// libcsv over the same bytes, only counting cells (its buffer holds one cell at a time, nothing is kept).
void BM_Libcsv10MB(benchmark::State& state) {
  const std::string& text = BigTable();
  for (auto _ : state) {
    LibcsvCount c = ParseLibcsv(text);
    benchmark::DoNotOptimize(c.cells);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Libcsv10MB)->Unit(benchmark::kMillisecond);

// libcsv building the same kind of grid as ours: every cell's bytes in one arena, a span per cell and
// the first cell of every line (what a reader over libcsv would have to keep).
struct LibcsvGrid {
  std::string text;
  std::vector<std::pair<uint32_t, uint32_t>> cells;
  std::vector<uint32_t> lineStart;
};

void OnGridField(void* s, size_t len, void* data) {
  auto* g = static_cast<LibcsvGrid*>(data);
  g->cells.emplace_back(static_cast<uint32_t>(g->text.size()), static_cast<uint32_t>(len));
  g->text.append(static_cast<const char*>(s), len);
}

void OnGridRow(int, void* data) {
  auto* g = static_cast<LibcsvGrid*>(data);
  g->lineStart.push_back(static_cast<uint32_t>(g->cells.size()));
}

void BM_LibcsvGrid10MB(benchmark::State& state) {
  const std::string& text = BigTable();
  for (auto _ : state) {
    LibcsvGrid g;
    g.text.reserve(text.size());
    g.cells.reserve(text.size() / 4 + 16);
    g.lineStart.reserve(text.size() / 32 + 16);
    csv_parser p;
    csv_init(&p, 0);
    csv_parse(&p, text.data(), text.size(), OnGridField, OnGridRow, &g);
    csv_fini(&p, OnGridField, OnGridRow, &g);
    csv_free(&p);
    benchmark::DoNotOptimize(g.cells.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LibcsvGrid10MB)->Unit(benchmark::kMillisecond);

// Grid and item rows of the 10 MB table (the whole reader path).
void BM_ItemRows10MB(benchmark::State& state) {
  const std::string& text = BigTable();
  for (auto _ : state) {
    auto rows = CSVReader::ReadDataItems(CSVReader::SplitCsvGrid(text));
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ItemRows10MB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
