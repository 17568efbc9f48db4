#include "webservice/service/CloudStore.h"

#include <ctime>

#include "webservice/service/Http.h"

namespace gkservice {

namespace {

// Owns one prepared statement.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  bool Bind(int index, const std::string& text) {
    return sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
  }
  int Step() { return sqlite3_step(stmt_); }
  std::string Column(int index) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    return p == nullptr ? std::string() : std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, index)));
  }
  int ColumnInt(int index) const { return sqlite3_column_int(stmt_, index); }
  std::string Error() const { return sqlite3_errmsg(db_); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

bool Exec(sqlite3* db, const char* sql, std::string* error) {
  char* msg = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
  if (error != nullptr) *error = msg != nullptr ? msg : "sqlite error";
  sqlite3_free(msg);
  return false;
}

std::string UtcNowText() { return UtcText(std::time(nullptr), "%Y-%m-%d %H:%M:%S"); }

void SetError(std::string* error, std::string what) {
  if (error != nullptr) *error = std::move(what);
}

}  // namespace

CloudStore::~CloudStore() {
  if (db_ != nullptr) sqlite3_close_v2(db_);
}

bool CloudStore::Open(const std::string& path, std::string* error) {
  std::lock_guard lock(mutex_);
  if (db_ != nullptr) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  sqlite3* db = nullptr;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    SetError(error, db != nullptr ? sqlite3_errmsg(db) : "cannot open the database");
    sqlite3_close_v2(db);
    return false;
  }
  sqlite3_busy_timeout(db, 2000);
  if (!Exec(db,
            "CREATE TABLE IF NOT EXISTS cloud_save ("
            " user_id TEXT PRIMARY KEY NOT NULL,"
            " user_name TEXT NOT NULL,"
            " user_data TEXT NOT NULL,"
            " version TEXT NOT NULL,"
            " updated_at TEXT NOT NULL)",
            error)) {
    sqlite3_close_v2(db);
    return false;
  }
  db_ = db;
  return true;
}

std::optional<CloudRecord> CloudStore::Find(const std::string& userID, std::string* error) {
  std::lock_guard lock(mutex_);
  if (db_ == nullptr) {
    SetError(error, "the database is not open");
    return std::nullopt;
  }
  Statement st(db_, "SELECT user_id, user_name, user_data, version FROM cloud_save WHERE user_id = ?1");
  if (!st.ok() || !st.Bind(1, userID)) {
    SetError(error, sqlite3_errmsg(db_));
    return std::nullopt;
  }
  int rc = st.Step();
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) {
    SetError(error, st.Error());
    return std::nullopt;
  }
  return CloudRecord{st.Column(0), st.Column(1), st.Column(2), st.Column(3)};
}

CloudStore::PutResult CloudStore::Put(const CloudRecord& record, std::string* error) {
  std::lock_guard lock(mutex_);
  if (db_ == nullptr) {
    SetError(error, "the database is not open");
    return PutResult::Failed;
  }
  if (!Exec(db_, "BEGIN IMMEDIATE", error)) return PutResult::Failed;
  auto fail = [&](const std::string& why) {
    SetError(error, why);
    Exec(db_, "ROLLBACK", nullptr);
    return PutResult::Failed;
  };
  bool exists = false;
  {
    Statement st(db_, "SELECT 1 FROM cloud_save WHERE user_id = ?1");
    if (!st.ok() || !st.Bind(1, record.userID)) return fail(sqlite3_errmsg(db_));
    int rc = st.Step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(st.Error());
    exists = rc == SQLITE_ROW;
  }
  {
    Statement st(db_, exists ? "UPDATE cloud_save SET user_name = ?2, user_data = ?3, version = ?4, updated_at = ?5"
                               " WHERE user_id = ?1"
                             : "INSERT INTO cloud_save (user_id, user_name, user_data, version, updated_at)"
                               " VALUES (?1, ?2, ?3, ?4, ?5)");
    if (!st.ok() || !st.Bind(1, record.userID) || !st.Bind(2, record.userName) || !st.Bind(3, record.userData) ||
        !st.Bind(4, record.version) || !st.Bind(5, UtcNowText()))
      return fail(sqlite3_errmsg(db_));
    if (st.Step() != SQLITE_DONE) return fail(st.Error());
  }
  if (!Exec(db_, "COMMIT", error)) {
    Exec(db_, "ROLLBACK", nullptr);
    return PutResult::Failed;
  }
  return exists ? PutResult::Updated : PutResult::Inserted;
}

int CloudStore::Count() {
  std::lock_guard lock(mutex_);
  if (db_ == nullptr) return -1;
  Statement st(db_, "SELECT COUNT(*) FROM cloud_save");
  if (!st.ok() || st.Step() != SQLITE_ROW) return -1;
  return st.ColumnInt(0);
}

}  // namespace gkservice
