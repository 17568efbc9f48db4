/*
 * Opens and closes the SQLite connection the stores share and runs plain SQL on it; Exec takes no
 * lock itself, so callers sharing the connection hold mutex() around it.
 */
#include "webservice/service/SqliteDatabase.h"

namespace gkservice {

SqliteDatabase::~SqliteDatabase() {
  if (db_ != nullptr) sqlite3_close_v2(db_);
}

bool SqliteDatabase::Open(const std::string& path, std::string* error) {
  std::lock_guard lock(mutex_);
  if (db_ != nullptr) {
    sqlite3_close_v2(db_);
    // Cleared at once, so a failed reopen leaves handle() null and not dangling.
    db_ = nullptr;
  }
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    // A failed open can still yield a handle, and that handle holds the message, so the text is
    // copied before the close.
    if (error != nullptr) *error = db != nullptr ? sqlite3_errmsg(db) : "cannot open the database";
    sqlite3_close_v2(db);
    return false;
  }
  sqlite3_busy_timeout(db, 2000);
  db_ = db;
  return true;
}

bool Exec(sqlite3* db, const char* sql, std::string* error) {
  char* msg = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
  if (error != nullptr) *error = msg != nullptr ? msg : "sqlite error";
  sqlite3_free(msg);
  return false;
}

}  // namespace gkservice
