#pragma once
// One SQLite database file shared by the service's stores: one connection, whose calls the stores
// serialise with its mutex (the server answers on several threads), and a prepared statement that
// binds every value as a parameter.
#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>

namespace gkservice {

class SqliteDatabase {
 public:
  SqliteDatabase() = default;
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Opens (creating when missing) the file at `path` (":memory:" for a private database).
  bool Open(const std::string& path, std::string* error = nullptr);
  sqlite3* handle() const { return db_; }
  std::mutex& mutex() { return mutex_; }

 private:
  sqlite3* db_ = nullptr;
  std::mutex mutex_;
};

// Runs SQL text that takes no values (schema, BEGIN, COMMIT).
bool Exec(sqlite3* db, const char* sql, std::string* error);

// Owns one prepared statement.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(Statement&& other) noexcept : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  bool Bind(int index, const std::string& text) {
    return sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
  }
  bool Bind(int index, std::int64_t value) { return sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK; }
  int Step() { return sqlite3_step(stmt_); }
  std::string Column(int index) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    return p == nullptr ? std::string() : std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, index)));
  }
  int ColumnInt(int index) const { return sqlite3_column_int(stmt_, index); }
  std::int64_t ColumnInt64(int index) const { return sqlite3_column_int64(stmt_, index); }
  std::string Error() const { return sqlite3_errmsg(db_); }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace gkservice
