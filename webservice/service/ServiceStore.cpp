/*
 * Picks the database backend from the address, and for a SQLite file opens the cloud saves first,
 * then the arena's tables on the same connection.
 */
#include "webservice/service/ServiceStore.h"

namespace gkservice {

namespace {

// The cloud saves and the arena in one SQLite file, on one shared connection.
class SqliteServiceStore final : public ServiceStore {
 public:
  bool Open(const std::string& path, std::string* error) {
    // This must come first: the arena store is built on the database that the cloud store opens.
    if (!cloud_.Open(path, error)) return false;
    std::string why;
    arena_ = OpenSqliteArenaStore(cloud_.database(), &why);
    if (!arena_ && error != nullptr) *error = "cannot open the arena's tables: " + why;
    return arena_ != nullptr;
  }
  CloudStore& cloud() override { return cloud_; }
  ArenaStore& arena() override { return *arena_; }

 private:
  SqliteCloudStore cloud_;
  std::unique_ptr<ArenaStore> arena_;
};

}  // namespace

bool IsPostgresAddress(const std::string& database) {
  return database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0;
}

std::unique_ptr<ServiceStore> OpenServiceStore(const std::string& database, std::string* error) {
  if (IsPostgresAddress(database)) return OpenPostgresStore(database, error);
  auto store = std::make_unique<SqliteServiceStore>();
  // A store that opened only in part is dropped here, so arena() is not reached with a null
  // arena_.
  if (!store->Open(database, error)) return nullptr;
  return store;
}

}  // namespace gkservice
