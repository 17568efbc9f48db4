#pragma once
// A fixture running the real web service on an ephemeral loopback port with a private database,
// an identity key of its own and a log kept for the test, and an HTTP client speaking to it. Its
// tests run on each store: a private SQLite database, and a schema of their own in the PostgreSQL
// that GK_TEST_POSTGRES names (scripts/test starts one; without it those cases are skipped).
#include <gtest/gtest.h>
#include <httplib.h>
#include <libpq-fe.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "platform/identity/IdentityJwt.h"
#include "tests/webservice/arena_snapshot_support.h"
#include "webservice/service/WebService.h"

namespace servicetest {

inline constexpr const char* kIdentityKey = "service-test-identity-key";

// "Bearer <token>" for `accountId`, signed with `key`, ending `life` seconds from now.
inline std::string Bearer(const std::string& accountId, long life = 600, const std::string& key = kIdentityKey) {
  const std::int64_t now = std::time(nullptr);
  return "Bearer " + gk::identity::Sign(key, accountId, now + life, now);
}
inline httplib::Headers Auth(const std::string& accountId) { return {{"Authorization", Bearer(accountId)}}; }

// A key file holding the fixture's key as its first line, for the game's setting identityKeyFile;
// one per test process, in the temporary folder.
inline std::string IdentityKeyFile() {
  const auto path = std::filesystem::temp_directory_path() / ("gk-identity-" + std::to_string(::getpid()) + ".key");
  std::ofstream(path) << kIdentityKey << "\n";
  return path.string();
}

enum class StoreKind { Sqlite, Postgres };
inline std::string StoreName(const ::testing::TestParamInfo<StoreKind>& info) {
  return info.param == StoreKind::Sqlite ? "Sqlite" : "Postgres";
}
inline void PrintTo(StoreKind kind, std::ostream* os) { *os << (kind == StoreKind::Sqlite ? "Sqlite" : "Postgres"); }
inline constexpr const char* kNoPostgres =
    "GK_TEST_POSTGRES is unset: the PostgreSQL cases are skipped (scripts/test starts a cluster and sets it)";

// The PostgreSQL the tests may use (a libpq URI), or empty.
inline std::string PostgresAddress() {
  const char* a = std::getenv("GK_TEST_POSTGRES");
  return a != nullptr ? a : "";
}

// Runs one statement on the test PostgreSQL; false when it failed.
inline bool PostgresRun(const std::string& sql) {
  PGconn* c = PQconnectdb(PostgresAddress().c_str());
  bool ok = PQstatus(c) == CONNECTION_OK;
  if (ok) {
    PGresult* r = PQexec(c, sql.c_str());
    ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok) ADD_FAILURE() << sql << ": " << PQerrorMessage(c);
    PQclear(r);
  } else {
    ADD_FAILURE() << "cannot connect to GK_TEST_POSTGRES: " << PQerrorMessage(c);
  }
  PQfinish(c);
  return ok;
}

// A schema of its own in the test PostgreSQL, dropped with it; `address` points the service there.
class PostgresSchema {
 public:
  PostgresSchema() {
    static std::atomic<int> counter{0};
    name_ = "gk_t" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    PostgresRun("DROP SCHEMA IF EXISTS " + name_ + " CASCADE; CREATE SCHEMA " + name_);
    const std::string base = PostgresAddress();
    address_ = base + (base.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + name_;
  }
  ~PostgresSchema() { PostgresRun("DROP SCHEMA IF EXISTS " + name_ + " CASCADE"); }
  PostgresSchema(const PostgresSchema&) = delete;
  PostgresSchema& operator=(const PostgresSchema&) = delete;
  const std::string& address() const { return address_; }

 private:
  std::string name_;
  std::string address_;
};

class ServiceTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  ~ServiceTest() override {
    client.reset();
    service.reset();  // before its schema goes
  }
  bool OnPostgres() const { return GetParam() == StoreKind::Postgres; }
  // False when the test's store is not at hand (then the test is skipped).
  bool StoreAvailable() const { return !OnPostgres() || !PostgresAddress().empty(); }
  // The options a test starts from: a private database on the test's store and the fixture's
  // identity key.
  gkservice::ServiceOptions Options() {
    gkservice::ServiceOptions o;
    o.dbPath = ":memory:";
    if (OnPostgres()) {
      schemas.push_back(std::make_unique<PostgresSchema>());
      o.dbPath = schemas.back()->address();
    }
    o.identityKey = kIdentityKey;
    return o;
  }
  void Start() { Start(Options()); }
  void Start(gkservice::ServiceOptions o) {
    o.port = 0;
    o.log = [this](const std::string& line) {
      std::lock_guard lock(logMutex);
      log.push_back(line);
    };
    service = std::make_unique<gkservice::WebService>(o);
    if (beforeStart) beforeStart(*service);
    std::string error;
    ASSERT_TRUE(service->Start(&error)) << error;
    client = std::make_unique<httplib::Client>("127.0.0.1", service->port());
    client->set_read_timeout(5, 0);
  }
  void SetUp() override {
    if (!StoreAvailable()) GTEST_SKIP() << kNoPostgres;
    Start();
  }
  // The service again, on a fresh private database, with options of the test's own.
  void Restart(const std::function<void(gkservice::ServiceOptions&)>& adjust) {
    service.reset();
    gkservice::ServiceOptions o = Options();
    adjust(o);
    Start(o);
  }

  // The log lines holding `fragment`.
  long LogLines(const std::string& fragment) {
    std::lock_guard lock(logMutex);
    return std::count_if(log.begin(), log.end(),
                         [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
  }
  // True when some log line holds `fragment`.
  bool Logged(const std::string& fragment) { return LogLines(fragment) > 0; }

  std::vector<std::unique_ptr<PostgresSchema>> schemas;  // before the service: it goes first
  std::function<void(gkservice::WebService&)> beforeStart;  // route groups to add, for instance
  std::mutex logMutex;  // before the service: its logger writes here until it stops
  std::vector<std::string> log;
  std::unique_ptr<gkservice::WebService> service;
  std::unique_ptr<httplib::Client> client;
};

}  // namespace servicetest
