#pragma once
// The cloud-save records of the stand-in service: one row per account id. CloudStore is what the
// routes use; SqliteCloudStore keeps them in a SQLite file (calls serialised by a mutex, since the
// HTTP server answers on a pool of threads), and the PostgreSQL store (ServiceStore.h) in a shared
// database. Every statement is parameterised.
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
  virtual ~CloudStore() = default;

  // The record of one account; none when there is none. *error is set when the read failed.
  virtual std::optional<CloudRecord> Find(const std::string& userID, std::string* error = nullptr) = 0;

  enum class PutResult { Inserted, Updated, Failed };
  // Creates or replaces the record of record.userID in one transaction.
  virtual PutResult Put(const CloudRecord& record, std::string* error = nullptr) = 0;

  virtual int Count() = 0;  // number of records (-1 on failure)
};

class SqliteCloudStore final : public CloudStore {
 public:
  SqliteCloudStore() = default;
  ~SqliteCloudStore() override;
  SqliteCloudStore(const SqliteCloudStore&) = delete;
  SqliteCloudStore& operator=(const SqliteCloudStore&) = delete;

  // Opens (creating when missing) the database at `path` (":memory:" for a private one). On
  // failure returns false and puts the reason in *error.
  bool Open(const std::string& path, std::string* error = nullptr);
  bool isOpen() const { return db_ != nullptr; }
  // The open database, for the other stores of the service to share.
  std::shared_ptr<SqliteDatabase> database() const { return database_; }

  std::optional<CloudRecord> Find(const std::string& userID, std::string* error = nullptr) override;
  PutResult Put(const CloudRecord& record, std::string* error = nullptr) override;
  int Count() override;

 private:
  std::shared_ptr<SqliteDatabase> database_;
  sqlite3* db_ = nullptr;
};

}  // namespace gkservice
