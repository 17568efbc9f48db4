#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <set>

#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"

namespace gk {
namespace fs = std::filesystem;

namespace {

constexpr char kFileName[] = "prefs.sqlite3";
// A commit waits this long for another program holding the file's write lock, then is retried
// at the next Commit(); longer would stall the frame.
constexpr int kBusyTimeoutMs = 200;

struct Value {
  PrefKind kind = PrefKind::Int;
  int32_t i = 0;
  float f = 0.0f;
  std::string s;
  bool dirty = false;  // set since the last commit
};

bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

fs::path WithSuffix(const fs::path& p, const std::string& suffix) {
  fs::path out = p;
  out += suffix;
  return out;
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// Failures that say nothing about the file's health: the file is left where it is.
bool IsTransient(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
         primary == SQLITE_INTERRUPT;
}

}  // namespace

struct SqlitePrefsStore::Impl {
  fs::path path;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* eraseAll = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;

  std::map<std::string, Value, std::less<>> values;  // what the store holds, committed or not
  std::set<std::string, std::less<>> erased;         // keys deleted since the last commit
  bool anyDirty = false;                              // some value is dirty, or some key erased
  std::set<std::string, std::less<>> skipped;        // rows not loaded because they did not fit their kind
  bool clearAll = false;                              // DeleteAll() since the last commit
  bool failing = false;                               // the last commit failed

  ~Impl() {
    for (sqlite3_stmt* s : {upsert, erase, eraseAll, begin, commit, rollback}) sqlite3_finalize(s);
    sqlite3_close_v2(db);
  }

  std::string Error() const { return db != nullptr ? sqlite3_errmsg(db) : "out of memory"; }

  // A flag rather than a set of keys: a save sets every key, and copying each name would cost more
  // than the write itself.
  void MarkDirty(Value& v) {
    v.dirty = true;
    anyDirty = true;
  }
  void MarkErased(const std::string& key) {
    erased.insert(key);
    anyDirty = true;
  }

  // Runs a statement that returns no rows and resets it; SQLITE_OK or the failing code.
  static int Run(sqlite3_stmt* s) {
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
  }

  int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

  int Prepare(const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
  }

  // One-row pragma; its first column as text.
  int PragmaText(const char* sql, std::string& out) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(s);
      if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(s, 0);
        out = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
      } else if (rc == SQLITE_DONE) {
        out.clear();
        rc = SQLITE_OK;
      }
    }
    sqlite3_finalize(s);
    return rc;
  }

  int WriteValue(const std::string& key, const Value& v) {
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    switch (v.kind) {
      case PrefKind::Int:
        sqlite3_bind_int(upsert, 2, 0);
        sqlite3_bind_int(upsert, 3, v.i);
        break;
      case PrefKind::Float:
        sqlite3_bind_int(upsert, 2, 1);
        // SQLite has no REAL NaN (it would store NULL anyway); say so explicitly.
        if (std::isnan(v.f))
          sqlite3_bind_null(upsert, 3);
        else
          sqlite3_bind_double(upsert, 3, static_cast<double>(v.f));
        break;
      case PrefKind::Text:
        sqlite3_bind_int(upsert, 2, 2);
        sqlite3_bind_text(upsert, 3, v.s.data(), static_cast<int>(v.s.size()), SQLITE_STATIC);
        break;
    }
    return Run(upsert);
  }

  int EraseValue(const std::string& key) {
    sqlite3_bind_text(erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Run(erase);
  }

  // Reads every row into `values`. Rows that do not fit their kind are skipped, not changed.
  int Load() {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &s, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      if (sqlite3_column_type(s, 0) == SQLITE_NULL) {
        LogWarning("Preferences: skipped a row without a key in " + path.string());
        continue;
      }
      const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      std::string key(keyText != nullptr ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
      const int valueType = sqlite3_column_type(s, 2);
      const int kind = sqlite3_column_type(s, 1) == SQLITE_INTEGER ? sqlite3_column_int(s, 1) : -1;
      Value v;
      bool fits = false;
      if (kind == 0 && valueType == SQLITE_INTEGER) {
        const sqlite3_int64 n = sqlite3_column_int64(s, 2);
        fits = n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
        v.kind = PrefKind::Int;
        v.i = static_cast<int32_t>(n);
      } else if (kind == 1 && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
        fits = true;
        v.kind = PrefKind::Float;
        v.f = static_cast<float>(sqlite3_column_double(s, 2));
      } else if (kind == 1 && valueType == SQLITE_NULL) {
        fits = true;
        v.kind = PrefKind::Float;
        v.f = std::numeric_limits<float>::quiet_NaN();
      } else if (kind == 2 && (valueType == SQLITE_TEXT || valueType == SQLITE_BLOB)) {
        fits = true;
        v.kind = PrefKind::Text;
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, 2));
        v.s.assign(bytes != nullptr ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(s, 2)));
      }
      if (!fits) {
        LogWarning("Preference " + key + " holds a value that does not fit its kind; ignored");
        skipped.insert(std::move(key));
        continue;
      }
      values.insert_or_assign(std::move(key), std::move(v));
    }
    sqlite3_finalize(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  int PrepareWrites() {
    int rc;
    if ((rc = Prepare("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                      &upsert)) != SQLITE_OK ||
        (rc = Prepare("DELETE FROM prefs WHERE key = ?1", &erase)) != SQLITE_OK ||
        (rc = Prepare("DELETE FROM prefs", &eraseAll)) != SQLITE_OK ||
        (rc = Prepare("BEGIN IMMEDIATE", &begin)) != SQLITE_OK || (rc = Prepare("COMMIT", &commit)) != SQLITE_OK ||
        (rc = Prepare("ROLLBACK", &rollback)) != SQLITE_OK)
      return rc;
    return SQLITE_OK;
  }

  // Opens the file, checks it and reads it. SQLITE_OK, or the failing code with `why` filled in.
  // Until the file has passed every check nothing is written to it, so a file that is moved aside
  // is exactly the file that was found.
  int Start(std::string& why) {
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    auto failed = [&](int code) {
      if (why.empty()) why = Error();
      return code;
    };
    if (rc != SQLITE_OK) return failed(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    std::string text;
    if ((rc = PragmaText("PRAGMA quick_check(1)", text)) != SQLITE_OK) return failed(rc);
    if (text != "ok") {
      std::replace(text.begin(), text.end(), '\n', ' ');
      why = "integrity check failed: " + text;
      return SQLITE_CORRUPT;
    }
    if ((rc = PragmaText("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", text)) !=
        SQLITE_OK)
      return failed(rc);
    const bool hasTable = text != "0";
    if (hasTable && ((rc = PrepareWrites()) != SQLITE_OK || (rc = Load()) != SQLITE_OK)) return failed(rc);

    if ((rc = PragmaText("PRAGMA journal_mode=WAL", text)) != SQLITE_OK) return failed(rc);
    if (text != "wal") LogWarning("Preferences: WAL not available for " + path.string() + ", using " + text);
    if ((rc = Exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return failed(rc);
    if (!hasTable && ((rc = Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER, value)")) !=
                          SQLITE_OK ||
                      (rc = PrepareWrites()) != SQLITE_OK))
      return failed(rc);
    return SQLITE_OK;
  }

  // Leaves the file exactly as found: no checkpoint of its WAL into a file that failed its check.
  void Abandon() {
    if (db != nullptr) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }

  void CommitPending() {
    if (!anyDirty && !clearAll) return;
    int rc = Run(begin);
    if (rc == SQLITE_OK && clearAll) rc = Run(eraseAll);
    // Erased keys first: a key deleted and then set again is in both, and its value must win.
    for (auto it = erased.begin(); rc == SQLITE_OK && it != erased.end(); ++it) rc = EraseValue(*it);
    for (auto it = values.begin(); rc == SQLITE_OK && it != values.end(); ++it)
      if (it->second.dirty) rc = WriteValue(it->first, it->second);
    if (rc == SQLITE_OK) rc = Run(commit);
    if (rc != SQLITE_OK) {
      const std::string why = Error();
      // Some errors end the transaction by themselves; otherwise undo the partial frame here.
      if (!sqlite3_get_autocommit(db)) Run(rollback);
      if (!failing) LogError("Could not save preferences to " + path.string() + ": " + why + "; will retry");
      failing = true;
      return;
    }
    for (auto& entry : values) entry.second.dirty = false;
    erased.clear();
    anyDirty = false;
    clearAll = false;
    if (failing) LogInfo("Preferences saved to " + path.string() + " again");
    failing = false;
  }
};

namespace {

// Renames the file and its -wal/-shm companions to "<file>.corrupt-<unix time>[-n]", never over an
// existing file. The moved-aside name, or none (after undoing a partial move) when a rename fails.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& why) {
  const std::string stamp = ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  fs::path target;
  for (int n = 0;; ++n) {
    target = WithSuffix(file, n == 0 ? stamp : stamp + "-" + std::to_string(n));
    if (!Exists(target) && !Exists(WithSuffix(target, "-wal")) && !Exists(WithSuffix(target, "-shm"))) break;
    if (n == 1000) {
      why = "no free name beside " + file.string();
      return std::nullopt;
    }
  }
  std::vector<std::pair<fs::path, fs::path>> moved;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path from = WithSuffix(file, suffix);
    if (!Exists(from)) continue;
    const fs::path to = WithSuffix(target, suffix);
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
      why = "cannot rename " + from.string() + ": " + ec.message();
      // A -wal left beside a new database would be replayed into it: put everything back.
      for (auto& [orig, now] : moved) fs::rename(now, orig, ec);
      return std::nullopt;
    }
    moved.emplace_back(from, to);
  }
  return target;
}

}  // namespace

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const fs::path& dataDir) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) {
    LogError("Cannot create the data folder " + dataDir.string() + ": " + ec.message());
    return nullptr;
  }
  const fs::path file = dataDir / kFileName;
  auto impl = std::make_unique<Impl>();
  impl->path = file;
  std::string why;
  int rc = impl->Start(why);
  if (rc == SQLITE_OK) return std::unique_ptr<SqlitePrefsStore>(new SqlitePrefsStore(std::move(impl)));

  impl->Abandon();
  impl.reset();
  if (IsTransient(rc) || !Exists(file)) {
    LogError("Cannot open the preferences file " + file.string() + ": " + why);
    return nullptr;
  }
  std::string moveWhy;
  const auto aside = MoveAside(file, moveWhy);
  if (!aside) {
    LogError("The preferences file " + file.string() + " is unusable (" + why + ") and could not be moved aside (" +
             moveWhy + ")");
    return nullptr;
  }
  LogError("The preferences file " + file.string() + " is unusable (" + why + "); moved it to " + aside->string() +
           " and starting with empty preferences");
  impl = std::make_unique<Impl>();
  impl->path = file;
  why.clear();
  rc = impl->Start(why);
  if (rc != SQLITE_OK) {
    impl->Abandon();
    LogError("Cannot create the preferences file " + file.string() + ": " + why);
    return nullptr;
  }
  return std::unique_ptr<SqlitePrefsStore>(new SqlitePrefsStore(std::move(impl)));
}

SqlitePrefsStore::SqlitePrefsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Pending writes are dropped with the Impl; no transaction is open between commits.
SqlitePrefsStore::~SqlitePrefsStore() = default;

const fs::path& SqlitePrefsStore::FilePath() const { return impl_->path; }

bool SqlitePrefsStore::HasKey(const std::string& key) const { return impl_->values.count(key) != 0; }

int SqlitePrefsStore::GetInt(const std::string& key, int fallback) const {
  auto it = impl_->values.find(key);
  return it != impl_->values.end() && it->second.kind == PrefKind::Int ? it->second.i : fallback;
}

float SqlitePrefsStore::GetFloat(const std::string& key, float fallback) const {
  auto it = impl_->values.find(key);
  return it != impl_->values.end() && it->second.kind == PrefKind::Float ? it->second.f : fallback;
}

std::string SqlitePrefsStore::GetString(const std::string& key, const std::string& fallback) const {
  auto it = impl_->values.find(key);
  return it != impl_->values.end() && it->second.kind == PrefKind::Text ? it->second.s : fallback;
}

void SqlitePrefsStore::SetInt(const std::string& key, int value) {
  auto it = impl_->values.find(key);
  if (it != impl_->values.end()) {
    if (it->second.kind == PrefKind::Int && it->second.i == value) return;
    it->second = Value{PrefKind::Int, value, 0.0f, {}};
  } else {
    it = impl_->values.emplace(key, Value{PrefKind::Int, value, 0.0f, {}}).first;
  }
  impl_->MarkDirty(it->second);
}

void SqlitePrefsStore::SetFloat(const std::string& key, float value) {
  auto it = impl_->values.find(key);
  if (it != impl_->values.end()) {
    if (it->second.kind == PrefKind::Float && SameFloat(it->second.f, value)) return;
    it->second = Value{PrefKind::Float, 0, value, {}};
  } else {
    it = impl_->values.emplace(key, Value{PrefKind::Float, 0, value, {}}).first;
  }
  impl_->MarkDirty(it->second);
}

void SqlitePrefsStore::SetString(const std::string& key, std::string_view value) {
  auto it = impl_->values.find(key);
  if (it != impl_->values.end()) {
    Value& v = it->second;
    if (v.kind == PrefKind::Text && v.s == value) return;
    v.kind = PrefKind::Text;
    v.s.assign(value);  // reuses the old buffer where it is big enough
  } else {
    it = impl_->values.emplace(key, Value{PrefKind::Text, 0, 0.0f, std::string(value)}).first;
  }
  impl_->MarkDirty(it->second);
}

void SqlitePrefsStore::DeleteKey(const std::string& key) {
  auto it = impl_->values.find(key);
  if (it != impl_->values.end()) {
    impl_->values.erase(it);
  } else if (impl_->skipped.erase(key) == 0) {
    return;
  }
  impl_->MarkErased(key);
}

void SqlitePrefsStore::DeleteAll() {
  impl_->values.clear();
  impl_->erased.clear();
  impl_->skipped.clear();
  impl_->clearAll = true;
}

std::optional<PrefKind> SqlitePrefsStore::KindOf(const std::string& key) const {
  auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return std::nullopt;
  return it->second.kind;
}

std::vector<std::string> SqlitePrefsStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(impl_->values.size());
  for (const auto& entry : impl_->values) keys.push_back(entry.first);
  return keys;
}

void SqlitePrefsStore::Commit() { impl_->CommitPending(); }

}  // namespace gk
