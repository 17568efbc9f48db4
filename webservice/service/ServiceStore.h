#pragma once
// Where the service keeps everything: the cloud saves and the arena, on one database. A SQLite file
// (the default, for one instance) or a PostgreSQL database that several instances share, chosen by
// the database's name:
//
//   auto stores = OpenServiceStore("gridkeep-service.sqlite3", &error);      // or ":memory:"
//   auto stores = OpenServiceStore("postgresql://user@host:5432/gridkeep", &error);
//   stores->cloud().Find(id); stores->arena().Transact(work, &error);
//
// The PostgreSQL store creates or migrates its schema when it opens (under a lock, so instances
// starting together do it once) and runs each arena transaction with row locks taken in a fixed
// order, retrying one that the database aborts as a deadlock or a serialisation failure.
#include <memory>
#include <string>

#include "webservice/service/ArenaStore.h"
#include "webservice/service/CloudStore.h"

namespace gkservice {

class ServiceStore {
 public:
  virtual ~ServiceStore() = default;
  virtual CloudStore& cloud() = 0;
  virtual ArenaStore& arena() = 0;
};

// True for "postgresql://..." and "postgres://..." (libpq's connection URIs).
bool IsPostgresAddress(const std::string& database);

// Opens the store `database` names; none, with the reason in *error, when it cannot.
std::unique_ptr<ServiceStore> OpenServiceStore(const std::string& database, std::string* error);

// The PostgreSQL store at `address` (a libpq connection URI).
std::unique_ptr<ServiceStore> OpenPostgresStore(const std::string& address, std::string* error);

}  // namespace gkservice
