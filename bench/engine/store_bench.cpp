// The cost of one save: 101 keys committed through the preferences store, against the same rows
// written by a bare SQLite transaction on the same kind of file.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

// The shape of the game's save: 41 ints, 3 floats, 11 short texts, 22 int arrays, 24 record lists.
constexpr int kArrayLengths[] = {6, 132, 132, 132, 5, 7, 3, 4, 20, 11, 3, 7, 15, 7, 7, 24, 10, 6, 5, 9, 9, 9};

// One save as plain key/value lists. Write feeds it to the store and RowsOf flattens it for bare
// SQLite, so both benchmarks handle the same 101 keys: 41 ints, 3 floats, 35 texts and 22 arrays.
struct Save {
  std::vector<std::pair<std::string, int>> ints;
  std::vector<std::pair<std::string, float>> floats;
  std::vector<std::pair<std::string, std::string>> texts;  // short texts and record lists
  std::vector<std::pair<std::string, std::vector<int32_t>>> arrays;
};

// An indented {"Items":[...]} record list of a few kilobytes.
std::string RecordList(int list, int generation) {
  std::string json = "{\n    \"Items\": [\n";
  // The remainder is taken before the multiplication, so sizes cycle through 8, 11, 14, 17, 20 and
  // 23 records; list 7 gives 8 + 1 * 3 = 11.
  const int records = 8 + list % 6 * 3;
  for (int r = 0; r < records; ++r) {
    json += "        {\n";
    json += "            \"id\": " + std::to_string(r) + ",\n";
    // Level and exp depend on the generation, so generations 1 and 2 of a list never have the same
    // text; id, star and name stay fixed.
    json += "            \"level\": " + std::to_string((r * 7 + generation) % 60) + ",\n";
    json += "            \"star\": " + std::to_string(r % 6) + ",\n";
    json += "            \"exp\": " + std::to_string(r * 1000 + generation) + ",\n";
    json += "            \"isUnlock\": " + std::string(r % 3 == 0 ? "true" : "false") + ",\n";
    json += "            \"name\": \"record_" + std::to_string(list) + "_" + std::to_string(r) + "\",\n";
    json += "            \"skills\": [\n                1,\n                " + std::to_string(generation % 5) +
            ",\n                0\n            ]\n";
    // The last record takes no comma, which keeps the list valid JSON.
    json += r + 1 < records ? "        },\n" : "        }\n";
  }
  return json + "    ]\n}";
}

// Builds the same save for the same generation, and works the generation into every value, so
// saves 1 and 2 share their keys but differ at each of them.
Save MakeSave(int generation) {
  Save s;
  for (int n = 0; n < 41; ++n) s.ints.emplace_back("key_int" + std::to_string(n), n * 1000 + generation);
  for (int n = 0; n < 3; ++n) s.floats.emplace_back("key_float" + std::to_string(n), 0.25f * n + 0.1f * generation);
  // Dividing by n + 2 leaves room to add the generation without overflowing 64 bits, and each
  // result still has 19 digits.
  for (int n = 0; n < 8; ++n)
    s.texts.emplace_back("saveTime" + std::to_string(n), std::to_string(9223372036854775000LL / (n + 2) + generation));
  s.texts.emplace_back("userId", "user-" + std::to_string(generation));
  s.texts.emplace_back("userName", "Player " + std::to_string(generation));
  s.texts.emplace_back("nickName", "Nick" + std::to_string(generation));
  for (int n = 0; n < 22; ++n) {
    // The loop bound of 22 has to match the number of entries in kArrayLengths. No length is zero,
    // so every array changes with the generation.
    std::vector<int32_t> values(kArrayLengths[n]);
    for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int32_t>(i * 3 + generation);
    s.arrays.emplace_back("key_array" + std::to_string(n), values);
  }
  for (int n = 0; n < 24; ++n) s.texts.emplace_back("list" + std::to_string(n), RecordList(n, generation));
  return s;
}

// A row ready to bind. The kind must agree with the variant: 0 for int, 1 for double, 2 for
// string. SaveKilobytes relies on this, since std::get throws when the alternative differs.
struct Row {
  std::string key;
  int kind;
  std::variant<int, double, std::string> value;
};

// Flattens a save in the order Write uses. Floats widen to double, and int arrays become encoded
// text, so they share kind 2 with the strings.
std::vector<Row> RowsOf(const Save& s) {
  std::vector<Row> rows;
  for (const auto& [k, v] : s.ints) rows.push_back({k, 0, v});
  for (const auto& [k, v] : s.floats) rows.push_back({k, 1, static_cast<double>(v)});
  for (const auto& [k, v] : s.texts) rows.push_back({k, 2, v});
  for (const auto& [k, v] : s.arrays) rows.push_back({k, 2, gk::EncodeIntArray(v)});
  return rows;
}

// Only hands the values to the store; the caller follows with Commit, and the timed loops cover
// both.
void Write(gk::PrefsStore& store, const Save& s) {
  for (const auto& [k, v] : s.ints) store.SetInt(k, v);
  for (const auto& [k, v] : s.floats) store.SetFloat(k, v);
  for (const auto& [k, v] : s.texts) store.SetString(k, v);
  for (const auto& [k, v] : s.arrays) store.SetIntArray(k, v);
}

// Owns a temporary directory for one benchmark run. Declare it before the store that uses it:
// locals are destroyed in reverse order, so the store goes first and the directory is deleted
// after it.
class BenchDir {
 public:
  BenchDir() {
    static int counter = 0;
    // The process id separates concurrent runs, and the counter separates directories within one
    // process.
    path_ = fs::temp_directory_path() /
            ("gk-store-bench-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~BenchDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing a filesystem error, which must not
    // escape a destructor.
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Counts key bytes plus text bytes, with a flat 8 for a number. This is payload size, not the size
// of the database file.
double SaveKilobytes(const std::vector<Row>& rows) {
  size_t bytes = 0;
  for (const Row& r : rows) bytes += r.key.size() + (r.kind == 2 ? std::get<std::string>(r.value).size() : 8);
  return static_cast<double>(bytes) / 1024.0;
}

// Every key changes at every commit: the two saves alternate.
void BM_StoreCommit101(benchmark::State& state) {
  // Both saves are built before the loop, so generating them is not timed.
  const Save saves[2] = {MakeSave(1), MakeSave(2)};
  BenchDir dir;
  auto store = gk::SqlitePrefsStore::Open(dir.path());
  if (!store) {
    state.SkipWithError("cannot open the store");
    return;
  }
  int n = 0;
  for (auto _ : state) {
    // The low bit of n picks save 0, 1, 0, 1 and so on, so each commit replaces the values of the
    // one before.
    Write(*store, saves[n++ & 1]);
    store->Commit();
  }
  state.counters["kB"] = SaveKilobytes(RowsOf(saves[0]));
}
// Wall time is used because a commit can wait on the disk, which CPU time would not show.
BENCHMARK(BM_StoreCommit101)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The same rows with nothing but SQLite: one prepared INSERT OR REPLACE per row in BEGIN/COMMIT.
void BM_StoreBareTransaction101(benchmark::State& state) {
  // Rows are flattened and arrays encoded before timing starts. The vectors also outlive the
  // statement, which the SQLITE_STATIC bindings below depend on.
  const std::vector<Row> saves[2] = {RowsOf(MakeSave(1)), RowsOf(MakeSave(2))};
  BenchDir dir;
  sqlite3* db = nullptr;
  const fs::path file = dir.path() / "prefs.sqlite3";
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  // In WAL mode, FULL syncs the log at each commit, so the disk wait is part of the measurement.
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER, value)", nullptr, nullptr,
               nullptr);
  sqlite3_stmt* insert = nullptr;
  if (sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                         SQLITE_PREPARE_PERSISTENT, &insert, nullptr) != SQLITE_OK) {
    // The message belongs to the connection, so it has to be read before the close.
    state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_close(db);
    return;
  }
  int n = 0;
  for (auto _ : state) {
    // One explicit transaction covers all rows; without it each insert would commit, and sync, on
    // its own.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const Row& r : saves[n++ & 1]) {
      // SQLITE_STATIC makes SQLite use the row's bytes in place instead of copying them, so the
      // row must stay unchanged until the step is done.
      sqlite3_bind_text(insert, 1, r.key.data(), static_cast<int>(r.key.size()), SQLITE_STATIC);
      sqlite3_bind_int(insert, 2, r.kind);
      if (const int* i = std::get_if<int>(&r.value)) {
        sqlite3_bind_int(insert, 3, *i);
      } else if (const double* d = std::get_if<double>(&r.value)) {
        sqlite3_bind_double(insert, 3, *d);
      } else {
        const auto& t = std::get<std::string>(r.value);
        sqlite3_bind_text(insert, 3, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
      }
      sqlite3_step(insert);
      // A stepped statement must be reset before it can be bound again. Reset keeps the old
      // bindings, but the next row overwrites all three.
      sqlite3_reset(insert);
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
      state.SkipWithError(sqlite3_errmsg(db));
      // Leaves only the timed loop, so the statement and connection are still released below.
      break;
    }
  }
  state.counters["kB"] = SaveKilobytes(saves[0]);
  // The statement goes first, because sqlite3_close refuses to close a connection that still has
  // unfinalized statements.
  sqlite3_finalize(insert);
  sqlite3_close(db);
}
BENCHMARK(BM_StoreBareTransaction101)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A save that changes nothing, as when the game saves twice in a row: no transaction at all.
void BM_StoreCommit101Unchanged(benchmark::State& state) {
  const Save save = MakeSave(1);
  BenchDir dir;
  auto store = gk::SqlitePrefsStore::Open(dir.path());
  if (!store) {
    state.SkipWithError("cannot open the store");
    return;
  }
  // The first write fills the new store outside the timing, so every timed pass repeats values
  // already committed.
  Write(*store, save);
  store->Commit();
  for (auto _ : state) {
    Write(*store, save);
    store->Commit();
  }
}
BENCHMARK(BM_StoreCommit101Unchanged)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
