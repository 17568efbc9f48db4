// SaveGame and LoadGame on a player with the new-player records, 62 heroes and 500 bag items, against
// writing (and reading) the same 101 values with a bare SQLite transaction on the same disk.
//
//   bench_save [--benchmark_...]      data folder: $GK_BENCH_DIR, else the system temp folder
//
// Every save benchmark changes all 101 values between iterations (outside the timing), so the store
// really writes every key, as the bare transaction does. The ratios are printed at the end.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"
#include "state/DataController.h"
#include "state/GameManager.h"
#include "state/GameStateReset.h"
#include "state/records/JsonHelper.h"
#include "state/save/SaveGameController.h"

namespace {

using GM = GameManager;
using DC = DataController;

// The process id and the benchmark's name make the folder unique to one process and one benchmark.
// Whatever an earlier process with the same id left there is deleted first, so the caller gets an
// existing, empty folder and removes it when done.
std::filesystem::path BenchDir(const char* name) {
  const char* env = std::getenv("GK_BENCH_DIR");
  const auto base = env != nullptr ? std::filesystem::path(env) : std::filesystem::temp_directory_path();
  auto dir = base / ("gk-bench-save-" + std::to_string(getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Builds records with ids 0 to count - 1 and zeros in the other fields, so
// Missions<MissionMain>(1) holds just id 0.
template <class T>
RecordList<T> Missions(int count) {
  RecordList<T> out;
  for (int i = 0; i < count; ++i) out.push_back(T::Create(i, 0, 0, 0));
  return out;
}

// A player past the tutorial: the new-player records of every list, 62 heroes and 500 items.
void BuildPlayer() {
  // The reset has to come first because the lists below are filled with push_back. Google
  // Benchmark may call a benchmark function several times while it looks for an iteration count,
  // and each call must start from the same 62 heroes and 500 items.
  ResetGameState();
  for (int family = 0; family < 5; ++family) {
    // Each family takes the next 11 ids from the current list size: family 0 gets 0 to 10, family
    // 3 gets 33 to 43. Five families end at 54, which is why the loop after this one can number
    // its seven heroes from 55, provided the list was empty at the start.
    const int base = static_cast<int>(DC::ListHeroInfo.size());
    const int forms[11][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}};
    for (int f = 0; f < 11; ++f)
      DC::ListHeroInfo.push_back(HeroInfo::Create(base + f, family, forms[f][0], forms[f][1], 0, 1, 0, family < 3,
                                                  {1, 0, 0}));
  }
  for (int kind = 0; kind < 7; ++kind)
    DC::ListHeroInfo.push_back(HeroInfo::Create(55 + kind, 5, kind, 2, 0, 1, 0, kind == 0, {1, 0, 0}));
  // The remainders spread the fields over different values so that the records are not all alike.
  // Two fields are -1 unless i is a multiple of 4: item 8 gets 8 % 5 = 3 in both, item 9 gets -1
  // in both.
  for (int i = 0; i < 500; ++i)
    DC::ItemBags.push_back(ItemController::Create(i, i % 3, i % 23, i % 4, i % 6, i % 4 ? -1 : i % 5, i % 4 ? -1 : i % 5,
                                                  i, "itemPic" + std::to_string(1000 + i), i % 7, (i + 3) % 7,
                                                  (i + 5) % 7, i % 2));
  // Must agree with the number of items pushed above.
  GM::countListItem = 500;
  DC::ListMissionSystem = Missions<MissionMain>(40);
  DC::ListNewbieMission = Missions<MissionMain>(6);
  DC::ListDailyMission = Missions<MissionMain>(10);
  DC::ListMissionDaily = Missions<MissionMain>(1);
  DC::ListDailyBattle = Missions<MissionMain>(15);
  DC::ListPubMissionFestival = Missions<MissionMain>(7);
  DC::ListSummonMissionFestival = Missions<MissionMain>(7);
  DC::ListShopMissionFestival = Missions<MissionMain>(7);
  DC::ListPubMissionEvent = Missions<MissionMain>(4);
  DC::ListSpendGemMissionEvent = Missions<MissionMain>(4);
  DC::ListCollectMaterialMissionEvent = Missions<MissionMain>(4);
  DC::ListArenaMissionEvent = Missions<MissionMain>(4);
  for (auto* shop : {&DC::ListItemRefresh, &DC::ListItemRefreshMedal, &DC::ListItemRefreshPVP})
    for (int i = 0; i < 6; ++i) shop->push_back(ItemsRefresh::Create(i, i, i % 3, i % 5, 0, 1, 100 * i));
  // First talent id of each tree, with a sixth entry that only marks the end of the last one. Tree
  // 2 covers ids 22 to 27, so id 24 is created with position 24 - 22 = 2. The five trees give 47
  // records in all.
  const int firstOfTree[6] = {0, 9, 22, 28, 37, 47};
  for (int tree = 0; tree < 5; ++tree)
    for (int id = firstOfTree[tree]; id < firstOfTree[tree + 1]; ++id)
      DC::ListTalentInfo.push_back(TalentInfo::Create(id, tree, id - firstOfTree[tree], 0));
  for (int i = 0; i < 25; ++i) DC::ListRewardInfo.push_back(RewardInfo::Create(i, 0, 0));
  for (int i = 0; i < 11; ++i) DC::ListRewardStar.push_back(RewardStar::Create(i, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}));
  DC::ListBattlePassInfo = {BattlePassInfo::Create(0, 0, 0)};
  DC::ListFestivalInfo = {FestivalInfo::Create(0, 0, 0, 0)};
  for (int i = 0; i < 5; ++i) DC::ListDragonInfo.push_back(DragonInfo::Create(i, i, 0, 0, 0, 0, i == 0));
  DC::ListVipInfo = {VipInfo::Create(0, 0, 0, std::vector<int>(8, 0))};
  SaveGameController::FixTime();
}

// Changes every one of the 101 saved values (cheaply), so the next save writes each key again.
void TouchEverySavedValue() {
  // The groups below add up to the 101 values: 41 ints, 3 floats, 11 strings, 22 int arrays and 24
  // record lists. A value added to the save needs a line here too, or its key stays unchanged
  // between saves. XOR with 1 flips the lowest bit, so 500 becomes 501 and then 500 again, and
  // numbers do not drift over many iterations.
  for (int* f : {&GM::key_stage, &GM::key_rate, &GM::key_sound, &GM::key_music, &GM::key_endless, &GM::key_language,
                 &GM::key_fixError, &GM::totalKeySummon, &GM::totalCoin, &GM::totalGem, &GM::totalMedal,
                 &GM::totalSoulStone, &GM::totalTicketLuckyWheel, &GM::totalPointTalent, &GM::totalTicketRaid,
                 &GM::totalBookSkills, &GM::totalEnergy, &GM::totalStoneCraft, &GM::totalCoinPVP, &GM::countListItem,
                 &GM::idMissionDaily, &GM::checkItemRefresh, &GM::saveDay, &GM::saveDayFestival, &GM::tutorial,
                 &GM::turnEndless, &GM::collectFanpage, &GM::collectGroup, &GM::dayCollectDailyReward,
                 &GM::countDailyReward, &GM::isFirstPurchase, &GM::saveTimeMonthlyPackage, &GM::starterPack,
                 &GM::beginnerPack, &GM::weaponPack, &GM::limitBuyEnergy, &GM::idSessionEndless, &GM::isLogin,
                 &GM::idDragonBattle, &GM::avatar, &GM::turnWatchLuckyWheel})
    *f ^= 1;
  // Floats have no XOR, so they switch between 0 and 1.
  for (float* f : {&GM::saveDayMonthlyPackage, &GM::saveDayValueGift, &GM::saveCashSpend}) *f = *f == 0 ? 1 : 0;
  // Each call changes the length, and so the text. A string grows by one character up to 24; the
  // next call makes it 25 and cuts it to 20, after which it moves between 20 and 24. This keeps
  // the saved size bounded however many iterations run.
  for (std::string* s : {&GM::saveTimeRefresh, &GM::saveTimeCooldownEnergy, &GM::saveTimeBattlePass,
                         &GM::saveTimeEndless, &GM::saveTimeStarterPack, &GM::saveTimeWeaponPack,
                         &GM::saveTimeSaveLoad, &GM::userId, &GM::userName, &GM::nickName, &GM::saveTimeEventMonthly})
    s->push_back('1'), s->size() > 24 ? s->resize(20) : void();
  // Element 0 must exist. BuildPlayer does not fill these arrays, so they have to be non-empty
  // once ResetGameState has run.
  for (std::vector<int>* a : {&GM::toolGame, &GM::key_star, &GM::key_starHard, &GM::key_OpenHard, &GM::materialClass,
                              &GM::materialLevelUp, &GM::materialItemUpgrade, &GM::bonusDailyMission,
                              &GM::bonusDailyRewards, &GM::key_packageHeroes, &GM::key_freeSummon, &GM::bonusValueGift,
                              &GM::tipGame, &GM::giftCollect, &GM::key_firstPurchaseGem, &GM::pieceEquipment,
                              &GM::newFeature, &GM::promotionFeature, &GM::bonusGiftcode, &GM::idHeroesBattleArena1,
                              &GM::idHeroesBattleArena2, &GM::idHeroesBattleArena3})
    (*a)[0] ^= 1;
  // A list is saved as one value, so flipping one field of its first record is enough to change
  // the whole text. From here on the lists must hold at least one record, which BuildPlayer sees
  // to.
  DC::ListHeroInfo[0]->soul ^= 1;
  for (auto* l : {&DC::ListNewbieMission, &DC::ListDailyMission, &DC::ListMissionSystem, &DC::ListMissionDaily,
                  &DC::ListPubMissionFestival, &DC::ListSummonMissionFestival, &DC::ListShopMissionFestival,
                  &DC::ListDailyBattle, &DC::ListPubMissionEvent, &DC::ListSpendGemMissionEvent,
                  &DC::ListCollectMaterialMissionEvent, &DC::ListArenaMissionEvent})
    (*l)[0]->progress ^= 1;
  for (auto* l : {&DC::ListItemRefresh, &DC::ListItemRefreshMedal, &DC::ListItemRefreshPVP}) (*l)[0]->soldOut ^= 1;
  DC::ListTalentInfo[0]->isUnlock ^= 1;
  DC::ListRewardInfo[0]->collectNormal ^= 1;
  DC::ListRewardStar[0]->bonusEasy[0] ^= 1;
  DC::ListBattlePassInfo[0]->expBattlePass ^= 1;
  DC::ItemBags[0]->levelAwake ^= 1;
  DC::ListFestivalInfo[0]->collectPub ^= 1;
  DC::ListDragonInfo[0]->exp ^= 1;
  DC::ListVipInfo[0]->pointVIP ^= 1;
}

// [SECTION] The bare SQLite baseline: the same table layout and settings as the store.

struct StoredValue {
  std::string key;
  // Tells which one of i, f and text holds the value; the other two keep their defaults. It has no
  // default itself, so set it before reading.
  gk::PrefKind kind;
  int i = 0;
  float f = 0;
  std::string text;
};

// Captures what SaveGame would write as a plain list, by saving into a memory store and reading
// each key back. It replaces the installed store and leaves none installed, so call it before
// setting up a store of your own.
std::vector<StoredValue> SnapshotOfSave() {
  auto mem = std::make_unique<gk::MemoryPrefsStore>();
  // Ownership moves to SetPrefs on the next line; this pointer is for reading the store back while
  // it is still installed.
  auto* raw = mem.get();
  gk::SetPrefs(std::move(mem));
  SaveGameController::SaveGame();
  std::vector<StoredValue> out;
  for (const auto& key : SaveGameController::SaveKeys()) {
    StoredValue v;
    v.key = key;
    // Relies on SaveGame having written every key that SaveKeys lists, since the result is
    // dereferenced directly.
    v.kind = *raw->KindOf(key);
    if (v.kind == gk::PrefKind::Int) v.i = raw->GetInt(key);
    else if (v.kind == gk::PrefKind::Float) v.f = raw->GetFloat(key);
    else v.text = raw->GetString(key);
    out.push_back(std::move(v));
  }
  gk::SetPrefs(nullptr);
  return out;
}

class BareDb {
 public:
  // quickCheck: run the integrity check the store runs at every open.
  explicit BareDb(const std::filesystem::path& dir, bool quickCheck = false) {
    // NOMUTEX turns off SQLite's locking inside the connection, so a BareDb must not be used by
    // two threads at once.
    sqlite3_open_v2((dir / "bare.sqlite3").c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    if (quickCheck) sqlite3_exec(db_, "PRAGMA quick_check(1)", nullptr, nullptr, nullptr);
    // With a write-ahead log and synchronous=FULL, SQLite syncs the log at each commit. That flush
    // is part of every timed Write, and dropping either setting would change what the ratios
    // compare.
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    // The table must exist before the statements below are prepared, because SQLite compiles them
    // against the schema. The value column has no declared type, so ints, doubles and texts are
    // kept as they were bound.
    sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER, value)", nullptr, nullptr,
                 nullptr);
    // A key already present is updated in place, so repeated writes keep the table at one row per
    // key.
    sqlite3_prepare_v2(db_,
                       "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                       -1, &upsert_, nullptr);
    sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &select_, nullptr);
  }
  ~BareDb() {
    // Statements go before the connection: sqlite3_close refuses to close while prepared
    // statements remain.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(select_);
    sqlite3_close(db_);
  }

  void Write(const std::vector<StoredValue>& values) {
    // One transaction covers all values. Without it each upsert would commit, and sync, on its
    // own. IMMEDIATE takes the write lock at the start instead of at the first upsert.
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const auto& v : values) {
      // SQLITE_STATIC means SQLite keeps the pointer without copying, so the strings in values
      // must stay unchanged until the step has run. All three parameters are bound again for every
      // row.
      sqlite3_bind_text(upsert_, 1, v.key.c_str(), static_cast<int>(v.key.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert_, 2, static_cast<int>(v.kind));
      if (v.kind == gk::PrefKind::Int) sqlite3_bind_int(upsert_, 3, v.i);
      else if (v.kind == gk::PrefKind::Float) sqlite3_bind_double(upsert_, 3, v.f);
      else sqlite3_bind_text(upsert_, 3, v.text.c_str(), static_cast<int>(v.text.size()), SQLITE_STATIC);
      sqlite3_step(upsert_);
      // A stepped statement has to be reset before new values can be bound to it.
      sqlite3_reset(upsert_);
    }
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  }

  // Replaces the contents of out and returns the row count. A caller that passes the same vector
  // again reuses its storage.
  size_t Read(std::vector<StoredValue>& out) {
    out.clear();
    while (sqlite3_step(select_) == SQLITE_ROW) {
      StoredValue v;
      v.key = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
      // The kind is read first because it decides how column 2 is fetched. Floats were widened to
      // double on writing, so narrowing them gives back the same value, and texts take their
      // length from the column's byte count.
      v.kind = static_cast<gk::PrefKind>(sqlite3_column_int(select_, 1));
      if (v.kind == gk::PrefKind::Int) v.i = sqlite3_column_int(select_, 2);
      else if (v.kind == gk::PrefKind::Float) v.f = static_cast<float>(sqlite3_column_double(select_, 2));
      else v.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(select_, 2)),
                         static_cast<size_t>(sqlite3_column_bytes(select_, 2)));
      out.push_back(std::move(v));
    }
    // Ends the read and rewinds the statement, so the next Read starts at the first row.
    sqlite3_reset(select_);
    return out.size();
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
};

// [SECTION] Benchmarks

void BM_SaveGame_SerialiseOnly(benchmark::State& state) {
  BuildPlayer();
  // A memory store keeps the disk out of the figure: what remains is building the values and
  // handing them to the store.
  gk::SetPrefs(std::make_unique<gk::MemoryPrefsStore>());
  for (auto _ : state) {
    state.PauseTiming();
    TouchEverySavedValue();
    state.ResumeTiming();
    SaveGameController::SaveGame();
  }
  gk::SetPrefs(nullptr);
}
BENCHMARK(BM_SaveGame_SerialiseOnly)->Unit(benchmark::kMicrosecond);

// The list texts alone: through the streaming writer the save uses, and through the library's
// documents (the same text), which is why the save keeps the writer.
template <class Write>
void SerialiseLists(benchmark::State& state, Write write) {
  // Covers seven lists, one for each of seven record types, not all 24. The sizes are summed and
  // passed to DoNotOptimize so that the compiler can't drop the serialising.
  BuildPlayer();
  for (auto _ : state) {
    size_t bytes = 0;
    bytes += write(DC::ListHeroInfo) + write(DC::ItemBags) + write(DC::ListMissionSystem) + write(DC::ListTalentInfo) +
             write(DC::ListRewardInfo) + write(DC::ListRewardStar) + write(DC::ListItemRefresh);
    benchmark::DoNotOptimize(bytes);
  }
}
void BM_Lists_StreamingWriter(benchmark::State& state) {
  SerialiseLists(state, [](const auto& list) { return JsonHelper::ToJson(list, true).size(); });
}
BENCHMARK(BM_Lists_StreamingWriter)->Unit(benchmark::kMicrosecond);
void BM_Lists_LibraryDocument(benchmark::State& state) {
  SerialiseLists(state, [](const auto& list) {
    // Builds the whole document in memory before writing it out. The list sits under "Items", the
    // indent is four spaces, non-ASCII characters stay unescaped, and invalid UTF-8 is replaced
    // instead of raising an exception.
    recjson::Json j = recjson::Json::object();
    j["Items"] = recjson::ListToJson(list);
    return j.dump(4, ' ', false, recjson::Json::error_handler_t::replace).size();
  });
}
BENCHMARK(BM_Lists_LibraryDocument)->Unit(benchmark::kMicrosecond);

// SaveGame followed by the commit the engine makes after a pause notification.
void BM_SaveGame_Committed(benchmark::State& state) {
  BuildPlayer();
  const auto dir = BenchDir("store");
  // Opened once, before the loop, so the cost of opening is not in the figure.
  gk::SetPrefs(gk::SqlitePrefsStore::Open(dir));
  for (auto _ : state) {
    state.PauseTiming();
    TouchEverySavedValue();
    state.ResumeTiming();
    SaveGameController::SaveGame();
    gk::Prefs().Commit();
  }
  // The store is taken down before its folder is deleted.
  gk::SetPrefs(nullptr);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveGame_Committed)->Unit(benchmark::kMicrosecond);

// The store's share of a committed save: the commit alone.
void BM_StoreCommitOnly(benchmark::State& state) {
  BuildPlayer();
  const auto dir = BenchDir("commit");
  gk::SetPrefs(gk::SqlitePrefsStore::Open(dir));
  for (auto _ : state) {
    state.PauseTiming();
    TouchEverySavedValue();
    // The save runs while the clock is stopped, which leaves the commit with a full set of changed
    // values to write. Without a fresh save each time there would be nothing new to commit.
    SaveGameController::SaveGame();
    state.ResumeTiming();
    gk::Prefs().Commit();
  }
  gk::SetPrefs(nullptr);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreCommitOnly)->Unit(benchmark::kMicrosecond);

void BM_BareSqlite_Write101(benchmark::State& state) {
  BuildPlayer();
  // The two snapshots differ in every value, so alternating between them (b, a, b, ...) changes
  // each row on every write without pausing the clock. The first write inserts the rows and later
  // ones update them.
  const auto a = SnapshotOfSave();
  TouchEverySavedValue();
  const auto b = SnapshotOfSave();
  const auto dir = BenchDir("bare-write");
  BareDb db(dir);
  bool flip = false;
  for (auto _ : state) {
    db.Write(flip ? a : b);
    flip = !flip;
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BareSqlite_Write101)->Unit(benchmark::kMicrosecond);

// LoadGame from a store opened on a folder holding the save (the store reads its rows at open).
void BM_LoadGame(benchmark::State& state) {
  BuildPlayer();
  const auto dir = BenchDir("load");
  {
    gk::SetPrefs(gk::SqlitePrefsStore::Open(dir));
    SaveGameController::SaveGame();
    gk::SetPrefs(nullptr);  // commits
  }
  // Clears the built player, so that what the loop loads comes from the folder.
  ResetGameState();
  for (auto _ : state) {
    // Open is evaluated before SetPrefs takes the result, so from the second iteration on the
    // previous store is still installed while the new one opens.
    gk::SetPrefs(gk::SqlitePrefsStore::Open(dir));
    SaveGameController::LoadGame();
  }
  benchmark::DoNotOptimize(DC::ItemBags.size());
  gk::SetPrefs(nullptr);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

// LoadGame alone, the store already open.
void BM_LoadGame_ParseOnly(benchmark::State& state) {
  BuildPlayer();
  gk::SetPrefs(std::make_unique<gk::MemoryPrefsStore>());
  // Save before reset: the other way round, the store would hold the empty state and there would
  // be little to parse.
  SaveGameController::SaveGame();
  ResetGameState();
  for (auto _ : state) SaveGameController::LoadGame();
  gk::SetPrefs(nullptr);
}
BENCHMARK(BM_LoadGame_ParseOnly)->Unit(benchmark::kMicrosecond);

void BM_BareSqlite_Read101(benchmark::State& state) {
  BuildPlayer();
  const auto values = SnapshotOfSave();
  const auto dir = BenchDir("bare-read");
  std::vector<StoredValue> out;
  {
    // The inner block closes this connection before the timing starts, so each iteration opens a
    // finished database.
    BareDb db(dir);
    db.Write(values);
  }
  for (auto _ : state) {
    BareDb db(dir);  // open and read, as a launch does
    benchmark::DoNotOptimize(db.Read(out));
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BareSqlite_Read101)->Unit(benchmark::kMicrosecond);

// The same with the integrity check the store makes at open: the load's like-for-like baseline.
void BM_BareSqlite_Read101_Checked(benchmark::State& state) {
  BuildPlayer();
  const auto values = SnapshotOfSave();
  const auto dir = BenchDir("bare-read-checked");
  std::vector<StoredValue> out;
  {
    BareDb db(dir);
    db.Write(values);
  }
  for (auto _ : state) {
    BareDb db(dir, true);
    benchmark::DoNotOptimize(db.Read(out));
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BareSqlite_Read101_Checked)->Unit(benchmark::kMicrosecond);

// Console output plus the ratios against the bare transaction.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Filled by ReportRuns and read by main after the run. A later result with the same name
  // replaces the earlier one.
  std::map<std::string, double> realTime;  // ns per iteration
  // Prints as usual, then notes plain runs and medians, leaving out failed runs and other
  // aggregates. Times arrive in the benchmark's own unit: 5 us becomes 5 * 1e3 / 1 = 5000 ns. Any
  // other unit is taken as nanoseconds, so a benchmark registered in milliseconds would need its
  // own case here.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs)
      if (!r.error_occurred && (r.run_type == Run::RT_Iteration || r.aggregate_name == "median"))
        realTime[r.benchmark_name()] = r.GetAdjustedRealTime() * 1e3 /
                                       (r.time_unit == benchmark::kMicrosecond ? 1.0 : 1e3);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Keeps lower-level log lines out of the console table and out of the timed work.
  gk::SetLogMinimumLevel(gk::LogLevel::Error);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // With --benchmark_repetitions the medians are compared.
  auto find = [&](const std::string& name) {
    // Falls back to the plain name when there is no median, as in a run without repetitions.
    auto it = reporter.realTime.find(name + "_median");
    return it != reporter.realTime.end() ? it : reporter.realTime.find(name);
  };
  auto ratio = [&](const char* a, const char* b) {
    auto ia = find(a), ib = find(b);
    // A benchmark left out by a filter has no entry, so its ratio is skipped.
    if (ia == reporter.realTime.end() || ib == reporter.realTime.end() || ib->second <= 0) return;
    // The first name is divided by the second: 900 ns against 600 ns prints 1.50x, so above 1
    // means slower than the bare transaction.
    std::printf("%-28s / %-24s = %.2fx\n", a, b, ia->second / ib->second);
  };
  ratio("BM_SaveGame_Committed", "BM_BareSqlite_Write101");
  ratio("BM_LoadGame", "BM_BareSqlite_Read101");
  ratio("BM_LoadGame", "BM_BareSqlite_Read101_Checked");
  benchmark::Shutdown();
  return 0;
}
