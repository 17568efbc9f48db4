// The service's store on PostgreSQL over libpq, for several service instances sharing one database.
// Every value is a bound parameter. Transactions run at READ COMMITTED with row locks: a request
// that changes a player locks its row first (SELECT ... FOR UPDATE), a match's two players are
// locked together in id order, a season closes by a conditional update of its one row, so two
// instances never both apply one result or one season's end. A transaction the database aborts as
// a deadlock or a serialisation failure is run again from its start.
#include <libpq-fe.h>

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "webservice/service/Routes.h"
#include "webservice/service/ServiceStore.h"

namespace gkservice {

namespace {

constexpr int kAttempts = 30;
constexpr size_t kIdleConnections = 16;

// Each step brings the schema from the version before it to its own (1-based); steps only add.
constexpr const char* kMigrations[] = {
    "CREATE TABLE cloud_save ("
    " user_id TEXT COLLATE \"C\" PRIMARY KEY, user_name TEXT NOT NULL, user_data TEXT NOT NULL,"
    " version TEXT NOT NULL, updated_at TEXT NOT NULL);"
    "CREATE TABLE arena_player ("
    " user_id TEXT COLLATE \"C\" PRIMARY KEY, user_name TEXT NOT NULL, user_data TEXT NOT NULL,"
    " teams_ready INTEGER NOT NULL, energy INTEGER NOT NULL, energy_day BIGINT NOT NULL,"
    " points INTEGER NOT NULL, old_rank INTEGER NOT NULL, barred INTEGER NOT NULL, bot INTEGER NOT NULL,"
    " last_opponent TEXT NOT NULL);"
    "CREATE INDEX arena_player_points ON arena_player (points);"
    "CREATE TABLE arena_match ("
    " id BIGSERIAL PRIMARY KEY, player TEXT COLLATE \"C\" NOT NULL, opponent TEXT NOT NULL,"
    " issued_at BIGINT NOT NULL, open INTEGER NOT NULL, reported INTEGER NOT NULL, point_change INTEGER NOT NULL);"
    "CREATE INDEX arena_match_open ON arena_match (player, open);"
    "CREATE TABLE arena_history ("
    " id BIGSERIAL PRIMARY KEY, user_id TEXT COLLATE \"C\" NOT NULL, avatar INTEGER NOT NULL, name TEXT NOT NULL,"
    " point_change INTEGER NOT NULL, victory INTEGER NOT NULL, at BIGINT NOT NULL);"
    "CREATE INDEX arena_history_user ON arena_history (user_id, id);"
    "CREATE TABLE arena_season (id INTEGER PRIMARY KEY CHECK (id = 1), ends_at BIGINT NOT NULL);",
};

// A statement that failed, with its SQLSTATE.
struct PgError : ArenaStoreError {
  PgError(const std::string& what, std::string state) : ArenaStoreError(what), sqlstate(std::move(state)) {}
  // A deadlock or a serialisation failure: the transaction may simply be run again.
  bool Retryable() const { return sqlstate == "40001" || sqlstate == "40P01"; }
  std::string sqlstate;
};

// libpq's last message, without its line end.
std::string LastMessage(PGconn* conn) {
  std::string message = PQerrorMessage(conn);
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return message;
}

class Rows {
 public:
  explicit Rows(PGresult* r) : r_(r) {}
  ~Rows() { PQclear(r_); }
  Rows(Rows&& o) noexcept : r_(std::exchange(o.r_, nullptr)) {}
  Rows(const Rows&) = delete;
  Rows& operator=(const Rows&) = delete;
  int size() const { return PQntuples(r_); }
  std::string Text(int row, int col) const {
    return std::string(PQgetvalue(r_, row, col), static_cast<size_t>(PQgetlength(r_, row, col)));
  }
  std::int64_t Int64(int row, int col) const { return std::strtoll(PQgetvalue(r_, row, col), nullptr, 10); }
  int Int(int row, int col) const { return static_cast<int>(Int64(row, col)); }
  long Changed() const { return std::strtol(PQcmdTuples(r_), nullptr, 10); }
  PGresult* r() const { return r_; }

 private:
  PGresult* r_;
};

class Connection {
 public:
  explicit Connection(PGconn* c) : conn_(c) {}
  ~Connection() { PQfinish(conn_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  PGconn* get() const { return conn_; }
  bool healthy() const { return PQstatus(conn_) == CONNECTION_OK && PQtransactionStatus(conn_) == PQTRANS_IDLE; }

  // Runs one statement with text parameters; throws PgError when it fails.
  Rows Run(const char* sql, std::initializer_list<std::string> params = {}) {
    std::vector<const char*> values;
    for (const auto& p : params) {
      // libpq's text parameters end at a NUL byte: a value holding one would be stored cut short.
      if (p.find('\0') != std::string::npos) throw PgError("a value holds a NUL byte", "22021");
      values.push_back(p.c_str());
    }
    // Without values, plain text (which may hold several statements: the schema's steps).
    Rows rows(values.empty() ? PQexec(conn_, sql)
                             : PQexecParams(conn_, sql, static_cast<int>(values.size()), nullptr, values.data(),
                                            nullptr, nullptr, 0));
    PGresult* r = rows.r();
    const auto status = r != nullptr ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      const char* state = r != nullptr ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
      throw PgError(LastMessage(conn_), state != nullptr ? state : "");
    }
    return rows;
  }

 private:
  PGconn* conn_;
};

// Connections kept open between requests; one is taken for each transaction.
class Pool {
 public:
  explicit Pool(std::string address) : address_(std::move(address)) {}

  std::unique_ptr<Connection> Take(std::string* error) {
    {
      std::lock_guard lock(mutex_);
      if (!idle_.empty()) {
        auto c = std::move(idle_.back());
        idle_.pop_back();
        return c;
      }
    }
    auto c = std::make_unique<Connection>(PQconnectdb(address_.c_str()));
    if (PQstatus(c->get()) != CONNECTION_OK) {
      if (error != nullptr) *error = "cannot connect: " + LastMessage(c->get());
      return nullptr;
    }
    // The server's notices ("already exists, skipping") are not the service's log.
    PQsetNoticeProcessor(c->get(), [](void*, const char*) {}, nullptr);
    // Statements wait for a lock at most this long: a stuck peer fails a request, not the service.
    try {
      c->Run("SET lock_timeout = '10s'");
    } catch (const PgError& e) {
      if (error != nullptr) *error = e.what();
      return nullptr;
    }
    return c;
  }
  void Give(std::unique_ptr<Connection> c) {
    if (!c || !c->healthy()) return;
    std::lock_guard lock(mutex_);
    if (idle_.size() < kIdleConnections) idle_.push_back(std::move(c));
  }

  // Runs `work` in one transaction: committed when it returns true, rolled back when it returns
  // false. A deadlock or serialisation failure runs it again after a short random pause. False,
  // with the reason in *error, when the database failed.
  bool Transact(const std::function<bool(Connection&)>& work, std::string* error) {
    std::string why;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      auto c = Take(&why);
      if (!c) break;
      try {
        c->Run("BEGIN");
        const bool keep = work(*c);
        c->Run(keep ? "COMMIT" : "ROLLBACK");
        Give(std::move(c));
        return true;
      } catch (const PgError& e) {
        why = e.what();
        Abandon(*c);
        Give(std::move(c));
        if (!e.Retryable()) break;
        Pause(attempt);
      } catch (const ArenaStoreError& e) {
        why = e.what();
        Abandon(*c);
        Give(std::move(c));
        break;
      }
    }
    if (error != nullptr) *error = why;
    return false;
  }

 private:
  static void Abandon(Connection& c) {
    try {
      c.Run("ROLLBACK");
    } catch (const PgError&) {
      // A broken connection is dropped by Give.
    }
  }
  void Pause(int attempt) {
    std::uniform_int_distribution<int> ms(1, 1 << std::min(attempt + 1, 6));
    int wait;
    {
      std::lock_guard lock(mutex_);
      wait = ms(random_);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(wait));
  }

  std::string address_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Connection>> idle_;
  std::mt19937 random_{std::random_device{}()};
};

// [SECTION] The arena

constexpr const char* kPlayerColumns =
    "user_id, user_name, user_data, teams_ready, energy, energy_day, points, old_rank, barred, bot, last_opponent";

std::string Num(std::int64_t v) { return std::to_string(v); }

std::vector<ArenaPlayer> ReadPlayers(const Rows& rows) {
  std::vector<ArenaPlayer> out;
  for (int i = 0; i < rows.size(); ++i) {
    ArenaPlayer p;
    p.userID = rows.Text(i, 0);
    p.userName = rows.Text(i, 1);
    p.userData = rows.Text(i, 2);
    p.teamsReady = rows.Int(i, 3) != 0;
    p.energy = rows.Int(i, 4);
    p.energyDay = rows.Int64(i, 5);
    p.points = rows.Int(i, 6);
    p.oldRank = rows.Int(i, 7);
    p.barred = rows.Int(i, 8) != 0;
    p.bot = rows.Int(i, 9) != 0;
    p.lastOpponent = rows.Text(i, 10);
    out.push_back(std::move(p));
  }
  return out;
}

class PgArenaTransaction final : public ArenaTransaction {
 public:
  explicit PgArenaTransaction(Connection& c) : c_(c) {}

  std::optional<ArenaPlayer> Player(const std::string& userID) override {
    auto rows = ReadPlayers(
        c_.Run((std::string("SELECT ") + kPlayerColumns + " FROM arena_player WHERE user_id = $1 FOR UPDATE").c_str(),
               {userID}));
    if (rows.empty()) return std::nullopt;
    return rows.front();
  }

  void LockPlayers(const std::vector<std::string>& userIDs) override {
    // Rows are locked in the order the query returns them: by id, whoever asks.
    std::string list = "{";
    for (size_t i = 0; i < userIDs.size(); ++i) {
      if (i > 0) list += ',';
      list += '"';
      for (char ch : userIDs[i]) {
        if (ch == '"' || ch == '\\') list += '\\';
        list += ch;
      }
      list += '"';
    }
    list += '}';
    c_.Run("SELECT user_id FROM arena_player WHERE user_id = ANY($1::text[]) ORDER BY user_id FOR UPDATE", {list});
  }

  void PutPlayer(const ArenaPlayer& p) override {
    c_.Run((std::string("INSERT INTO arena_player (") + kPlayerColumns +
            ") VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11) ON CONFLICT (user_id) DO UPDATE SET"
            " user_name = EXCLUDED.user_name, user_data = EXCLUDED.user_data, teams_ready = EXCLUDED.teams_ready,"
            " energy = EXCLUDED.energy, energy_day = EXCLUDED.energy_day, points = EXCLUDED.points,"
            " old_rank = EXCLUDED.old_rank, barred = EXCLUDED.barred, bot = EXCLUDED.bot,"
            " last_opponent = EXCLUDED.last_opponent")
               .c_str(),
           {p.userID, p.userName, p.userData, Num(p.teamsReady), Num(p.energy), Num(p.energyDay), Num(p.points),
            Num(p.oldRank), Num(p.barred), Num(p.bot), p.lastOpponent});
  }

  std::vector<ArenaPlayer> Nearest(int points, const std::string& except, int count) override {
    return ReadPlayers(c_.Run((std::string("SELECT ") + kPlayerColumns +
                               " FROM arena_player WHERE teams_ready = 1 AND barred = 0 AND user_id <> $1"
                               " ORDER BY ABS(points - $2::integer), user_id LIMIT $3::bigint")
                                  .c_str(),
                              {except, Num(points), Num(count)}));
  }

  int RankOf(int points) override {
    return 1 + c_.Run("SELECT COUNT(*) FROM arena_player WHERE barred = 0 AND points > $1::integer", {Num(points)})
                   .Int(0, 0);
  }

  std::vector<ArenaPlayer> Top(int count) override {
    return ReadPlayers(c_.Run((std::string("SELECT ") + kPlayerColumns +
                               " FROM arena_player WHERE barred = 0 ORDER BY points DESC, user_id LIMIT $1::bigint")
                                  .c_str(),
                              {Num(count)}));
  }

  std::vector<ArenaPlayer> AllByRank() override {
    return ReadPlayers(c_.Run((std::string("SELECT ") + kPlayerColumns +
                               " FROM arena_player WHERE barred = 0 ORDER BY points DESC, user_id FOR UPDATE")
                                  .c_str()));
  }

  std::int64_t AddMatch(const std::string& player, const std::string& opponent, std::int64_t issuedAt) override {
    return c_.Run("INSERT INTO arena_match (player, opponent, issued_at, open, reported, point_change)"
                  " VALUES ($1, $2, $3::bigint, 1, 0, 0) RETURNING id",
                  {player, opponent, Num(issuedAt)})
        .Int64(0, 0);
  }

  std::optional<ArenaMatch> OpenMatch(const std::string& player) override {
    auto rows = c_.Run(
        "SELECT id, player, opponent, issued_at FROM arena_match WHERE player = $1 AND open = 1"
        " ORDER BY id DESC LIMIT 1",
        {player});
    if (rows.size() == 0) return std::nullopt;
    return ArenaMatch{rows.Int64(0, 0), rows.Text(0, 1), rows.Text(0, 2), rows.Int64(0, 3)};
  }

  void CloseMatch(std::int64_t id, int pointChange, bool reported) override {
    auto rows = c_.Run("UPDATE arena_match SET open = 0, reported = $2::integer, point_change = $3::integer"
                       " WHERE id = $1::bigint AND open = 1",
                       {Num(id), Num(reported), Num(pointChange)});
    if (rows.Changed() != 1) throw ArenaStoreError("the match is not open");
  }

  void AddHistory(const std::string& userID, const ArenaHistoryEntry& e, std::int64_t at) override {
    c_.Run("INSERT INTO arena_history (user_id, avatar, name, point_change, victory, at)"
           " VALUES ($1, $2::integer, $3, $4::integer, $5::integer, $6::bigint)",
           {userID, Num(e.avatar), e.name, Num(e.pointChange), Num(e.victory), Num(at)});
  }

  std::vector<ArenaHistoryEntry> History(const std::string& userID, int count) override {
    auto rows = c_.Run(
        "SELECT avatar, name, point_change, victory FROM ("
        " SELECT id, avatar, name, point_change, victory FROM arena_history WHERE user_id = $1"
        " ORDER BY id DESC LIMIT $2::bigint) h ORDER BY id",
        {userID, Num(count)});
    std::vector<ArenaHistoryEntry> out;
    for (int i = 0; i < rows.size(); ++i) out.push_back({rows.Int(i, 0), rows.Text(i, 1), rows.Int(i, 2), rows.Int(i, 3)});
    return out;
  }

  std::optional<std::int64_t> SeasonEnd() override {
    auto rows = c_.Run("SELECT ends_at FROM arena_season WHERE id = 1");
    if (rows.size() == 0) return std::nullopt;
    return rows.Int64(0, 0);
  }

  void StartSeason(std::int64_t end) override {
    c_.Run("INSERT INTO arena_season (id, ends_at) VALUES (1, $1::bigint) ON CONFLICT (id) DO NOTHING", {Num(end)});
  }

  bool AdvanceSeason(std::int64_t from, std::int64_t to) override {
    // Another instance closing the same season holds the row; once it commits, the condition is
    // checked again on the row it wrote and fails.
    return c_.Run("UPDATE arena_season SET ends_at = $2::bigint WHERE id = 1 AND ends_at = $1::bigint",
                  {Num(from), Num(to)})
               .Changed() == 1;
  }

 private:
  Connection& c_;
};

class PgArenaStore final : public ArenaStore {
 public:
  explicit PgArenaStore(Pool& pool) : pool_(pool) {}
  bool Transact(const std::function<bool(ArenaTransaction&)>& work, std::string* error) override {
    return pool_.Transact(
        [&](Connection& c) {
          PgArenaTransaction tx(c);
          return work(tx);
        },
        error);
  }

 private:
  Pool& pool_;
};

// [SECTION] The cloud saves

class PgCloudStore final : public CloudStore {
 public:
  explicit PgCloudStore(Pool& pool) : pool_(pool) {}

  std::optional<CloudRecord> Find(const std::string& userID, std::string* error) override {
    std::optional<CloudRecord> found;
    std::string why;
    const bool ok = pool_.Transact(
        [&](Connection& c) {
          auto rows = c.Run("SELECT user_id, user_name, user_data, version FROM cloud_save WHERE user_id = $1", {userID});
          if (rows.size() > 0) found = CloudRecord{rows.Text(0, 0), rows.Text(0, 1), rows.Text(0, 2), rows.Text(0, 3)};
          return true;
        },
        &why);
    if (!ok && error != nullptr) *error = why.empty() ? "the database failed" : why;
    return ok ? found : std::nullopt;
  }

  PutResult Put(const CloudRecord& record, std::string* error) override {
    bool inserted = false;
    std::string why;
    const bool ok = pool_.Transact(
        [&](Connection& c) {
          // One statement: a record written by two instances at once ends as one of them wrote it.
          auto rows = c.Run(
              "INSERT INTO cloud_save (user_id, user_name, user_data, version, updated_at) VALUES ($1, $2, $3, $4, $5)"
              " ON CONFLICT (user_id) DO UPDATE SET user_name = EXCLUDED.user_name, user_data = EXCLUDED.user_data,"
              " version = EXCLUDED.version, updated_at = EXCLUDED.updated_at RETURNING (xmax = 0)",
              {record.userID, record.userName, record.userData, record.version,
               UtcText(std::time(nullptr), "%Y-%m-%d %H:%M:%S")});
          inserted = rows.Text(0, 0) == "t";
          return true;
        },
        &why);
    if (!ok) {
      if (error != nullptr) *error = why.empty() ? "the database failed" : why;
      return PutResult::Failed;
    }
    return inserted ? PutResult::Inserted : PutResult::Updated;
  }

  int Count() override {
    int n = -1;
    pool_.Transact(
        [&](Connection& c) {
          n = c.Run("SELECT COUNT(*) FROM cloud_save").Int(0, 0);
          return true;
        },
        nullptr);
    return n;
  }

 private:
  Pool& pool_;
};

class PgServiceStore final : public ServiceStore {
 public:
  explicit PgServiceStore(std::string address) : pool_(std::move(address)), cloud_(pool_), arena_(pool_) {}

  // Creates the schema, or brings an older one up to date, under a lock that instances starting
  // together take in turn.
  bool Migrate(std::string* error) {
    return pool_.Transact(
        [](Connection& c) {
          c.Run("SELECT pg_advisory_xact_lock(7716601)");
          c.Run("CREATE TABLE IF NOT EXISTS gk_schema (id INTEGER PRIMARY KEY CHECK (id = 1), version INTEGER NOT NULL)");
          c.Run("INSERT INTO gk_schema (id, version) VALUES (1, 0) ON CONFLICT (id) DO NOTHING");
          const int version = c.Run("SELECT version FROM gk_schema WHERE id = 1").Int(0, 0);
          const int latest = static_cast<int>(std::size(kMigrations));
          if (version > latest) throw ArenaStoreError("the database's schema is newer than this service");
          for (int v = version; v < latest; ++v) c.Run(kMigrations[v]);
          c.Run("UPDATE gk_schema SET version = $1::integer WHERE id = 1", {Num(latest)});
          return true;
        },
        error);
  }
  CloudStore& cloud() override { return cloud_; }
  ArenaStore& arena() override { return arena_; }

 private:
  Pool pool_;
  PgCloudStore cloud_;
  PgArenaStore arena_;
};

}  // namespace

std::unique_ptr<ServiceStore> OpenPostgresStore(const std::string& address, std::string* error) {
  auto store = std::make_unique<PgServiceStore>(address);
  std::string why;
  if (!store->Migrate(&why)) {
    if (error != nullptr) *error = why;
    return nullptr;
  }
  return store;
}

}  // namespace gkservice
