/*
 * Keeps the cloud-save records in one SQLite table keyed by account id. Open has to succeed first:
 * until then Find and Put report an error and Count gives -1. Each later call holds the database's
 * mutex from its first statement to its last, so a Put's transaction is not mixed with another
 * call on the same handle.
 */
#include "webservice/service/CloudStore.h"

#include <ctime>

#include "webservice/service/Routes.h"

namespace gkservice {

namespace {

std::string UtcNowText() { return UtcText(std::time(nullptr), "%Y-%m-%d %H:%M:%S"); }

void SetError(std::string* error, std::string what) {
  if (error != nullptr) *error = std::move(what);
}

}  // namespace

SqliteCloudStore::~SqliteCloudStore() = default;

// Works on a local database object and sets the members last, so a failed Open leaves the store as
// it was.
bool SqliteCloudStore::Open(const std::string& path, std::string* error) {
  auto database = std::make_shared<SqliteDatabase>();
  if (!database->Open(path, error)) return false;
  std::lock_guard lock(database->mutex());
  sqlite3* db = database->handle();
  if (!Exec(db,
            "CREATE TABLE IF NOT EXISTS cloud_save ("
            " user_id TEXT PRIMARY KEY NOT NULL,"
            " user_name TEXT NOT NULL,"
            " user_data TEXT NOT NULL,"
            " version TEXT NOT NULL,"
            " updated_at TEXT NOT NULL)",
            error))
    return false;
  // Moving the shared pointer does not move the database itself, so the mutex locked above stays
  // valid until the return.
  database_ = std::move(database);
  db_ = db;
  return true;
}

std::optional<CloudRecord> SqliteCloudStore::Find(const std::string& userID, std::string* error) {
  if (!database_) {
    SetError(error, "the database is not open");
    return std::nullopt;
  }
  std::lock_guard lock(database_->mutex());
  Statement st(db_, "SELECT user_id, user_name, user_data, version FROM cloud_save WHERE user_id = ?1");
  if (!st.ok() || !st.Bind(1, userID)) {
    SetError(error, sqlite3_errmsg(db_));
    return std::nullopt;
  }
  int rc = st.Step();
  // No row is a normal result: *error stays untouched, which is how callers tell it from a failed
  // read.
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) {
    SetError(error, st.Error());
    return std::nullopt;
  }
  return CloudRecord{st.Column(0), st.Column(1), st.Column(2), st.Column(3)};
}

CloudStore::PutResult SqliteCloudStore::Put(const CloudRecord& record, std::string* error) {
  if (!database_) {
    SetError(error, "the database is not open");
    return PutResult::Failed;
  }
  std::lock_guard lock(database_->mutex());
  // IMMEDIATE takes SQLite's write lock at the start, so no other connection can add or remove the
  // row between the SELECT and the write that depends on it.
  if (!Exec(db_, "BEGIN IMMEDIATE", error)) return PutResult::Failed;
  // The reason is copied before the ROLLBACK runs, because that statement replaces the
  // connection's last error message.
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
    // Both statements number their parameters alike, ?1 for the id up to ?5 for the time, so one
    // chain of binds serves either.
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
    // A COMMIT that fails, for example because the database is busy, can leave the transaction
    // open, and the next BEGIN would then be refused.
    Exec(db_, "ROLLBACK", nullptr);
    return PutResult::Failed;
  }
  return exists ? PutResult::Updated : PutResult::Inserted;
}

// An empty table gives 0, since COUNT(*) yields a row even then; -1 means a closed or failing
// database.
int SqliteCloudStore::Count() {
  if (!database_) return -1;
  std::lock_guard lock(database_->mutex());
  Statement st(db_, "SELECT COUNT(*) FROM cloud_save");
  if (!st.ok() || st.Step() != SQLITE_ROW) return -1;
  return st.ColumnInt(0);
}

}  // namespace gkservice
