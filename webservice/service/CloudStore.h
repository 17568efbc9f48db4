#pragma once
// The cloud-save records of the stand-in service: one row per account id in a SQLite file.
// Every statement is parameterised; calls are serialised by a mutex (the HTTP server answers on a
// pool of threads).
#include <memory>
#include <optional>
#include <string>

#include "webservice/service/SqliteDatabase.h"

namespace gkservice {

struct CloudRecord {
  std::string userID;
  std::string userName;
  std::string userData;  // the snapshot as JSON text, exactly as stored
  std::string version;
};

class CloudStore {
 public:
  CloudStore() = default;
  ~CloudStore();
  CloudStore(const CloudStore&) = delete;
  CloudStore& operator=(const CloudStore&) = delete;

  // Opens (creating when missing) the database at `path` (":memory:" for a private one). On
  // failure returns false and puts the reason in *error.
  bool Open(const std::string& path, std::string* error = nullptr);
  bool isOpen() const { return db_ != nullptr; }
  // The open database, for the other stores of the service to share.
  std::shared_ptr<SqliteDatabase> database() const { return database_; }

  // The record of one account; none when there is none. *error is set when the read failed.
  std::optional<CloudRecord> Find(const std::string& userID, std::string* error = nullptr);

  enum class PutResult { Inserted, Updated, Failed };
  // Creates or replaces the record of record.userID in one transaction.
  PutResult Put(const CloudRecord& record, std::string* error = nullptr);

  int Count();  // number of records (-1 on failure)

 private:
  std::shared_ptr<SqliteDatabase> database_;
  sqlite3* db_ = nullptr;
};

}  // namespace gkservice
