// A bounded load on the arena service, on loopback only: two service instances over one PostgreSQL
// and one instance over SQLite, each store in turn under simulated players running
// upload -> competitor -> result loops. Reports requests per second and the 50th and 99th
// percentile latency per store, then checks the database: every issued match applied exactly once,
// points changed by equal and opposite amounts, no snapshot lost. Exit 1 when a check fails.
//
//   bench_arena_load [--seconds 30] [--players 200] [--postgres postgresql://...]
//
// --seconds is per store (60 s in all by default). The PostgreSQL comes from --postgres, else
// GK_TEST_POSTGRES; without one only the SQLite store runs. Each run uses a schema of its own,
// dropped at the end.
#include <httplib.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/identity/IdentityJwt.h"
#include "tests/webservice/arena_snapshot_support.h"
#include "webservice/service/WebService.h"

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;
constexpr const char* kKey = "arena-load-identity-key";

using servicetest::Snapshot;

// What one simulated player did, as it saw it.
struct PlayerLog {
  std::string id;
  long lastRound = -1;    // the round of its last upload the service acknowledged
  long issued = 0;        // competitors issued to it
  long applied = 0;       // results the service took (exactly one per issued match expected)
  long refused = 0;       // results refused or failed
  std::string why;        // the first refusal's reply
  long failures = 0;      // other requests that failed
  std::vector<double> latencies;  // ms
};

struct Totals {
  std::string store;
  double seconds = 0;
  long requests = 0;
  double p50 = 0, p99 = 0;
  long issued = 0, applied = 0, refused = 0, failures = 0;
  std::vector<std::string> faults;  // failed checks
};

// The rows the checks read, from the store's own database.
struct Stored {
  std::map<std::string, std::pair<long, std::string>> players;  // id -> points, snapshot
  std::map<std::string, long> historySum;                        // id -> sum of its changes
  long matches = 0, openMatches = 0, unreported = 0, historyRows = 0;
  long historyTotal = 0;
  std::string error;
};

// The four reads of the checks, as SQL both stores answer alike.
constexpr const char* kReadPlayers = "SELECT user_id, points, user_data FROM arena_player";
constexpr const char* kReadHistory = "SELECT user_id, SUM(point_change), COUNT(*) FROM arena_history GROUP BY user_id";
constexpr const char* kReadMatches =
    "SELECT COUNT(*), SUM(CASE WHEN open = 1 THEN 1 ELSE 0 END), SUM(CASE WHEN reported = 0 THEN 1 ELSE 0 END)"
    " FROM arena_match";

using Row = std::vector<std::string>;

std::vector<Row> QueryPostgres(const std::string& address, const char* sql, std::string* error) {
  std::vector<Row> rows;
  PGconn* c = PQconnectdb(address.c_str());
  PGresult* r = PQstatus(c) == CONNECTION_OK ? PQexec(c, sql) : nullptr;
  if (r == nullptr || PQresultStatus(r) != PGRES_TUPLES_OK) *error = PQerrorMessage(c);
  else
    for (int i = 0; i < PQntuples(r); ++i) {
      Row row;
      for (int j = 0; j < PQnfields(r); ++j) row.push_back(PQgetvalue(r, i, j));
      rows.push_back(std::move(row));
    }
  PQclear(r);
  PQfinish(c);
  return rows;
}

std::vector<Row> QuerySqlite(const std::string& path, const char* sql, std::string* error) {
  std::vector<Row> rows;
  sqlite3* db = nullptr;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
    *error = sqlite3_errmsg(db);
  } else {
    while (sqlite3_step(st) == SQLITE_ROW) {
      Row row;
      for (int j = 0; j < sqlite3_column_count(st); ++j) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, j));
        row.push_back(text != nullptr ? text : "0");
      }
      rows.push_back(std::move(row));
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

Stored Read(const std::string& database, bool postgres) {
  Stored s;
  auto query = [&](const char* sql) {
    return postgres ? QueryPostgres(database, sql, &s.error) : QuerySqlite(database, sql, &s.error);
  };
  for (const auto& r : query(kReadPlayers)) s.players[r[0]] = {std::atol(r[1].c_str()), r[2]};
  for (const auto& r : query(kReadHistory)) {
    s.historySum[r[0]] = std::atol(r[1].c_str());
    s.historyTotal += std::atol(r[1].c_str());
    s.historyRows += std::atol(r[2].c_str());
  }
  for (const auto& r : query(kReadMatches)) {
    s.matches = std::atol(r[0].c_str());
    s.openMatches = std::atol(r[1].c_str());
    s.unreported = std::atol(r[2].c_str());
  }
  return s;
}

// Runs the players against `instances` for `seconds`; their logs.
std::vector<PlayerLog> Load(const std::vector<gkservice::WebService*>& instances, int players, double seconds,
                            Totals& t) {
  std::vector<PlayerLog> logs(static_cast<size_t>(players));
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  for (int i = 0; i < players; ++i) {
    threads.emplace_back([&, i] {
      PlayerLog& log = logs[static_cast<size_t>(i)];
      log.id = "load-" + std::to_string(i);
      std::mt19937 random(static_cast<unsigned>(i) * 7919u + 1u);
      const std::int64_t now = std::time(nullptr);
      const httplib::Headers auth{{"Authorization", "Bearer " + gk::identity::Sign(kKey, log.id, now + 3600, now)}};
      std::vector<std::unique_ptr<httplib::Client>> clients;
      for (auto* s : instances) {
        clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", s->port()));
        // A serialised store under 200 players queues requests for seconds: waiting is measured, not failed.
        clients.back()->set_read_timeout(300, 0);
        clients.back()->set_keep_alive(true);
      }
      // Each request goes to any instance, as a balancer would send it.
      auto client = [&]() -> httplib::Client& { return *clients[random() % clients.size()]; };
      auto timed = [&](auto&& call) {
        const auto start = Clock::now();
        auto r = call();
        log.latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        return r;
      };
      for (long round = 0; !stop.load(); ++round) {
        const std::string nick = log.id + "#" + std::to_string(round);
        auto up = timed([&] {
          return client().Post("/Vantorel/InitPvPData.php", auth,
                               httplib::Params{{"userID", log.id}, {"userName", log.id},
                                               {"userData", Snapshot(nick)}, {"isBlock", "0"}});
        });
        auto note = [&](const httplib::Result& r, const char* what) {
          ++log.failures;
          if (log.why.empty()) log.why = std::string(what) + ": " + (r ? std::to_string(r->status) + " " + r->body : "no reply");
        };
        if (up && up->status == 200) log.lastRound = round;
        else note(up, "upload");
        auto rival = timed([&] { return client().Get(("/Vantorel/PVPCompetitor.php?userID=" + log.id).c_str(), auth); });
        if (!rival || rival->status != 200) {
          note(rival, "competitor");
          continue;
        }
        if (rival->body == "null") continue;  // nobody else yet
        ++log.issued;
        auto result = timed([&] {
          return client().Post(("/Vantorel/PVPResult.php?userID=" + log.id).c_str(), auth,
                               httplib::Params{{"victory", std::to_string(random() % 2)}});
        });
        if (result && result->status == 200) {
          ++log.applied;
        } else {
          ++log.refused;
          if (log.why.empty()) log.why = "result: " + (result ? std::to_string(result->status) + " " + result->body : "no reply");
        }
      }
    });
  }
  const auto start = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  stop = true;
  for (auto& th : threads) th.join();
  t.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<double> all;
  for (const auto& l : logs) {
    all.insert(all.end(), l.latencies.begin(), l.latencies.end());
    t.issued += l.issued;
    t.applied += l.applied;
    t.refused += l.refused;
    t.failures += l.failures;
  }
  std::sort(all.begin(), all.end());
  t.requests = static_cast<long>(all.size());
  if (!all.empty()) {
    t.p50 = all[all.size() / 2];
    t.p99 = all[std::min(all.size() - 1, all.size() * 99 / 100)];
  }
  return logs;
}

void Check(const std::vector<PlayerLog>& logs, const Stored& s, Totals& t) {
  auto fault = [&](const std::string& what) { t.faults.push_back(what); };
  if (!s.error.empty()) fault("reading the database: " + s.error);
  std::string first;
  for (const auto& l : logs)
    if (first.empty()) first = l.why;
  if (t.failures != 0) fault(std::to_string(t.failures) + " requests failed (the first: " + first + ")");
  if (t.refused != 0) fault(std::to_string(t.refused) + " results were refused (the first: " + first + ")");
  // Every issued match applied exactly once: as many matches stored as issued, none open, every one
  // closed by its result (none settled as unreported), two history rows each.
  if (s.matches != t.issued) fault("issued " + std::to_string(t.issued) + " matches, stored " + std::to_string(s.matches));
  if (t.applied != t.issued) fault("issued " + std::to_string(t.issued) + ", applied " + std::to_string(t.applied));
  if (s.openMatches != 0) fault(std::to_string(s.openMatches) + " matches still open");
  if (s.unreported != 0) fault(std::to_string(s.unreported) + " matches settled without their result");
  if (s.historyRows != 2 * t.applied) fault("history rows " + std::to_string(s.historyRows) + " for " + std::to_string(t.applied) + " results");
  // Equal and opposite: the changes sum to nothing, and each player's points are 1000 plus its own.
  if (s.historyTotal != 0) fault("the point changes sum to " + std::to_string(s.historyTotal));
  long pointsTotal = 0;
  for (const auto& [id, row] : s.players) {
    pointsTotal += row.first - 1000;
    const auto h = s.historySum.find(id);
    if (row.first != 1000 + (h == s.historySum.end() ? 0 : h->second)) fault(id + "'s points disagree with its history");
  }
  if (pointsTotal != 0) fault("the points moved by " + std::to_string(pointsTotal) + " in all");
  // No snapshot lost: each player's stored team is the last one the service acknowledged (or a later
  // one whose reply came too late to be counted).
  for (const auto& l : logs) {
    if (l.lastRound < 0) continue;
    const auto p = s.players.find(l.id);
    const auto j = p == s.players.end() ? Json() : Json::parse(p->second.second, nullptr, false);
    const std::string nick = j.is_object() ? j.value("nickName", "") : "";
    const auto hash = nick.rfind('#');
    const long stored = nick.rfind(l.id + "#", 0) == 0 && hash != std::string::npos ? std::atol(nick.c_str() + hash + 1) : -1;
    if (stored < l.lastRound) fault(l.id + "'s last snapshot is not stored");
  }
}

void Report(const Totals& t) {
  std::printf("%-22s %7.1f s %9ld requests %9.1f req/s  p50 %7.2f ms  p99 %8.2f ms  matches %7ld issued %7ld applied\n",
              t.store.c_str(), t.seconds, t.requests, t.requests / std::max(t.seconds, 1e-9), t.p50, t.p99, t.issued,
              t.applied);
  if (t.faults.empty()) std::printf("  checks: every match applied once, changes equal and opposite, no snapshot lost\n");
  for (size_t i = 0; i < t.faults.size() && i < 12; ++i) std::printf("  FAILED: %s\n", t.faults[i].c_str());
  if (t.faults.size() > 12) std::printf("  ... and %zu more\n", t.faults.size() - 12);
}

std::string WithSchema(const std::string& base, const std::string& schema) {
  return base + (base.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema;
}

bool Exec(const std::string& address, const std::string& sql) {
  PGconn* c = PQconnectdb(address.c_str());
  PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
  PGresult* r = PQstatus(c) == CONNECTION_OK ? PQexec(c, sql.c_str()) : nullptr;
  const bool ok = r != nullptr && PQresultStatus(r) == PGRES_COMMAND_OK;
  if (!ok) std::fprintf(stderr, "bench_arena_load: %s\n", PQerrorMessage(c));
  PQclear(r);
  PQfinish(c);
  return ok;
}

gkservice::ServiceOptions Options(const std::string& database) {
  gkservice::ServiceOptions o;
  o.port = 0;
  o.dbPath = database;
  o.identityKey = kKey;
  o.log = [](const std::string&) {};
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 30;
  int players = 200;
  std::string postgres = std::getenv("GK_TEST_POSTGRES") != nullptr ? std::getenv("GK_TEST_POSTGRES") : "";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--seconds") seconds = std::max(1.0, std::atof(argv[i + 1]));
    else if (a == "--players") players = std::clamp(std::atoi(argv[i + 1]), 2, 2000);
    else if (a == "--postgres") postgres = argv[i + 1];
    else {
      std::fprintf(stderr, "usage: bench_arena_load [--seconds N] [--players N] [--postgres URI]\n");
      return 2;
    }
  }
  bool ok = true;
  if (postgres.empty()) {
    std::printf("no PostgreSQL (--postgres or GK_TEST_POSTGRES): only the SQLite store runs\n");
  } else {
    const std::string schema = "gk_load_" + std::to_string(::getpid());
    if (!Exec(postgres, "CREATE SCHEMA " + schema)) return 1;
    const std::string address = WithSchema(postgres, schema);
    {
      gkservice::WebService a(Options(address)), b(Options(address));
      std::string error;
      if (!a.Start(&error) || !b.Start(&error)) {
        std::fprintf(stderr, "bench_arena_load: %s\n", error.c_str());
        Exec(postgres, "DROP SCHEMA " + schema + " CASCADE");
        return 1;
      }
      Totals t;
      t.store = "PostgreSQL, 2 instances";
      const auto logs = Load({&a, &b}, players, seconds, t);
      Check(logs, Read(address, true), t);
      Report(t);
      ok = ok && t.faults.empty();
    }
    Exec(postgres, "DROP SCHEMA " + schema + " CASCADE");
  }
  const auto dir = std::filesystem::temp_directory_path() / ("gk-arena-load-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "arena.sqlite3").string();
  {
    gkservice::WebService s(Options(file));
    std::string error;
    if (!s.Start(&error)) {
      std::fprintf(stderr, "bench_arena_load: %s\n", error.c_str());
      return 1;
    }
    Totals t;
    t.store = "SQLite, 1 instance";
    const auto logs = Load({&s}, players, seconds, t);
    s.Stop();
    Check(logs, Read(file, false), t);
    Report(t);
    ok = ok && t.faults.empty();
  }
  std::filesystem::remove_all(dir);
  return ok ? 0 : 1;
}

