// The arena store on the service's SQLite database. Every value is a bound parameter.
#include "webservice/service/ArenaStore.h"
#include "webservice/service/SqliteDatabase.h"

namespace gkservice {

namespace {

// Run at each open, so every statement must be harmless when its table or index already exists.
// For the same reason, a column added here does not reach a table created earlier. Match and
// history ids grow with each insert, which lets the queries below use id order as age order.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS arena_player ("
    " user_id TEXT PRIMARY KEY NOT NULL, user_name TEXT NOT NULL, user_data TEXT NOT NULL,"
    " teams_ready INTEGER NOT NULL, energy INTEGER NOT NULL, energy_day INTEGER NOT NULL,"
    " points INTEGER NOT NULL, old_rank INTEGER NOT NULL, barred INTEGER NOT NULL, bot INTEGER NOT NULL,"
    " last_opponent TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS arena_player_points ON arena_player (points);"
    "CREATE TABLE IF NOT EXISTS arena_match ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL, opponent TEXT NOT NULL,"
    " issued_at INTEGER NOT NULL, open INTEGER NOT NULL, reported INTEGER NOT NULL, point_change INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS arena_match_open ON arena_match (player, open);"
    "CREATE TABLE IF NOT EXISTS arena_history ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, avatar INTEGER NOT NULL, name TEXT NOT NULL,"
    " point_change INTEGER NOT NULL, victory INTEGER NOT NULL, at INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS arena_history_user ON arena_history (user_id, id);"
    "CREATE TABLE IF NOT EXISTS arena_season (id INTEGER PRIMARY KEY CHECK (id = 1), ends_at INTEGER NOT NULL);";

// The order is a contract: ReadPlayer reads these columns by position and PutPlayer binds its
// values in the same sequence, so change all three together.
constexpr const char* kPlayerColumns =
    "user_id, user_name, user_data, teams_ready, energy, energy_day, points, old_rank, barred, bot, last_opponent";

ArenaPlayer ReadPlayer(const Statement& st) {
  ArenaPlayer p;
  p.userID = st.Column(0);
  p.userName = st.Column(1);
  p.userData = st.Column(2);
  p.teamsReady = st.ColumnInt(3) != 0;
  p.energy = st.ColumnInt(4);
  p.energyDay = st.ColumnInt64(5);
  p.points = st.ColumnInt(6);
  p.oldRank = st.ColumnInt(7);
  p.barred = st.ColumnInt(8) != 0;
  p.bot = st.ColumnInt(9) != 0;
  p.lastOpponent = st.Column(10);
  return p;
}

// The reads and writes available to one unit of work. Transact creates it after BEGIN and destroys
// it before COMMIT, so work must not keep a reference to it. Database failures are thrown as
// ArenaStoreError instead of returned, which lets Transact undo everything done so far.
class SqliteArenaTransaction final : public ArenaTransaction {
 public:
  explicit SqliteArenaTransaction(sqlite3* db) : db_(db) {}

  std::optional<ArenaPlayer> Player(const std::string& userID) override {
    auto st = Prepare(std::string("SELECT ") + kPlayerColumns + " FROM arena_player WHERE user_id = ?1");
    Bind(st, 1, userID);
    auto rows = Players(st);
    if (rows.empty()) return std::nullopt;
    return rows.front();
  }

  void PutPlayer(const ArenaPlayer& p) override {
    // Replaces the whole row when the user_id exists, so the caller must pass every field, not
    // just the changed ones.
    auto st = Prepare(std::string("INSERT OR REPLACE INTO arena_player (") + kPlayerColumns +
                      ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    Bind(st, 1, p.userID);
    Bind(st, 2, p.userName);
    Bind(st, 3, p.userData);
    Bind(st, 4, std::int64_t{p.teamsReady});
    Bind(st, 5, std::int64_t{p.energy});
    Bind(st, 6, p.energyDay);
    Bind(st, 7, std::int64_t{p.points});
    Bind(st, 8, std::int64_t{p.oldRank});
    Bind(st, 9, std::int64_t{p.barred});
    Bind(st, 10, std::int64_t{p.bot});
    Bind(st, 11, p.lastOpponent);
    Done(st);
  }

  // Orders by distance in either direction, with ties settled by user_id so the result is
  // repeatable. For 100 points, a player with 105 comes before those with 90 and 110, who are
  // equally far. The distance is computed per row, so the index on points cannot supply this
  // order.
  std::vector<ArenaPlayer> Nearest(int points, const std::string& except, int count) override {
    auto st = Prepare(std::string("SELECT ") + kPlayerColumns +
                      " FROM arena_player WHERE teams_ready = 1 AND barred = 0 AND user_id != ?1"
                      " ORDER BY ABS(points - ?2), user_id LIMIT ?3");
    Bind(st, 1, except);
    Bind(st, 2, std::int64_t{points});
    Bind(st, 3, std::int64_t{count});
    return Players(st);
  }

  // Counts the players with strictly more points, so equal scores share a rank: among 50, 40, 40
  // and 30, both 40s rank 2 and the 30 ranks 4. Top breaks such ties by user_id, so a position in
  // its list can differ from this rank.
  int RankOf(int points) override {
    auto st = Prepare("SELECT COUNT(*) FROM arena_player WHERE barred = 0 AND points > ?1");
    Bind(st, 1, std::int64_t{points});
    if (st.Step() != SQLITE_ROW) Fail(st);
    return 1 + st.ColumnInt(0);
  }

  std::vector<ArenaPlayer> Top(int count) override {
    auto st = Prepare(std::string("SELECT ") + kPlayerColumns +
                      " FROM arena_player WHERE barred = 0 ORDER BY points DESC, user_id LIMIT ?1");
    Bind(st, 1, std::int64_t{count});
    return Players(st);
  }

  std::vector<ArenaPlayer> AllByRank() override { return Top(-1); }  // LIMIT -1: no limit

  // Earlier matches of the player stay open; closing them is up to the caller.
  std::int64_t AddMatch(const std::string& player, const std::string& opponent, std::int64_t issuedAt) override {
    auto st = Prepare(
        "INSERT INTO arena_match (player, opponent, issued_at, open, reported, point_change)"
        " VALUES (?1, ?2, ?3, 1, 0, 0)");
    Bind(st, 1, player);
    Bind(st, 2, opponent);
    Bind(st, 3, issuedAt);
    Done(st);
    // The id belongs to the connection's latest insert. Transact holds the database mutex
    // throughout, which keeps another user of that mutex from inserting in between.
    return sqlite3_last_insert_rowid(db_);
  }

  // Returns the newest match when several are open. No row is a normal answer and gives none; any
  // other result is a failure.
  std::optional<ArenaMatch> OpenMatch(const std::string& player) override {
    auto st = Prepare(
        "SELECT id, player, opponent, issued_at FROM arena_match WHERE player = ?1 AND open = 1"
        " ORDER BY id DESC LIMIT 1");
    Bind(st, 1, player);
    const int rc = st.Step();
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) Fail(st);
    return ArenaMatch{st.ColumnInt64(0), st.Column(1), st.Column(2), st.ColumnInt64(3)};
  }

  // The open = 1 condition lets a match be closed only once, so its result cannot be overwritten.
  void CloseMatch(std::int64_t id, int pointChange, bool reported) override {
    auto st = Prepare("UPDATE arena_match SET open = 0, reported = ?2, point_change = ?3 WHERE id = ?1 AND open = 1");
    Bind(st, 1, id);
    Bind(st, 2, std::int64_t{reported});
    Bind(st, 3, std::int64_t{pointChange});
    Done(st);
    // No changed row means an unknown id or a match already closed. Throwing makes Transact roll
    // back the point changes or history written alongside it.
    if (sqlite3_changes(db_) != 1) throw ArenaStoreError("the match is not open");
  }

  void AddHistory(const std::string& userID, const ArenaHistoryEntry& e, std::int64_t at) override {
    auto st = Prepare(
        "INSERT INTO arena_history (user_id, avatar, name, point_change, victory, at) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    Bind(st, 1, userID);
    Bind(st, 2, std::int64_t{e.avatar});
    Bind(st, 3, e.name);
    Bind(st, 4, std::int64_t{e.pointChange});
    Bind(st, 5, std::int64_t{e.victory});
    Bind(st, 6, at);
    Done(st);
  }

  // The inner query takes the newest entries and the outer one puts them back in oldest-first
  // order: with ids 1 to 5 and a count of 3, it picks 5, 4, 3 and returns 3, 4, 5.
  std::vector<ArenaHistoryEntry> History(const std::string& userID, int count) override {
    auto st = Prepare(
        "SELECT avatar, name, point_change, victory FROM ("
        " SELECT id, avatar, name, point_change, victory FROM arena_history WHERE user_id = ?1"
        " ORDER BY id DESC LIMIT ?2) ORDER BY id");
    Bind(st, 1, userID);
    Bind(st, 2, std::int64_t{count});
    std::vector<ArenaHistoryEntry> out;
    int rc;
    while ((rc = st.Step()) == SQLITE_ROW) out.push_back({st.ColumnInt(0), st.Column(1), st.ColumnInt(2), st.ColumnInt(3)});
    if (rc != SQLITE_DONE) Fail(st);
    return out;
  }

  // None until SetSeasonEnd has stored a value.
  std::optional<std::int64_t> SeasonEnd() override {
    auto st = Prepare("SELECT ends_at FROM arena_season WHERE id = 1");
    const int rc = st.Step();
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) Fail(st);
    return st.ColumnInt64(0);
  }

  void SetSeasonEnd(std::int64_t end) override {
    // The fixed id 1, enforced by the table's CHECK, keeps a single season row that each call
    // overwrites.
    auto st = Prepare("INSERT OR REPLACE INTO arena_season (id, ends_at) VALUES (1, ?1)");
    Bind(st, 1, end);
    Done(st);
  }

 private:
  Statement Prepare(const std::string& sql) {
    Statement st(db_, sql.c_str());
    if (!st.ok()) throw ArenaStoreError(sqlite3_errmsg(db_));
    return st;
  }
  // Callers widen ints and bools to std::int64_t first, so flags are stored as 0 or 1, the values
  // the filters compare with.
  template <class T>
  void Bind(Statement& st, int index, const T& value) {
    if (!st.Bind(index, value)) Fail(st);
  }
  [[noreturn]] void Fail(const Statement& st) { throw ArenaStoreError(st.Error()); }
  void Done(Statement& st) {
    // These statements return no rows, so one step runs them to the end.
    if (st.Step() != SQLITE_DONE) Fail(st);
  }
  // Steps until SQLITE_DONE; any other ending throws, so a partial list is never returned as if
  // complete.
  std::vector<ArenaPlayer> Players(Statement& st) {
    std::vector<ArenaPlayer> out;
    int rc;
    while ((rc = st.Step()) == SQLITE_ROW) out.push_back(ReadPlayer(st));
    if (rc != SQLITE_DONE) Fail(st);
    return out;
  }

  // Borrowed; the store's shared pointer keeps the connection alive.
  sqlite3* db_;
};

class SqliteArenaStore final : public ArenaStore {
 public:
  explicit SqliteArenaStore(std::shared_ptr<SqliteDatabase> database) : database_(std::move(database)) {}

  // True means that the database did not fail, not that anything was saved: work returning false
  // rolls back and still gives true. The mutex is held while work runs, so keep work short. Work
  // must not call Transact again on this database, as SQLite does not nest BEGIN.
  bool Transact(const std::function<bool(ArenaTransaction&)>& work, std::string* error) override {
    std::lock_guard lock(database_->mutex());
    sqlite3* db = database_->handle();
    // IMMEDIATE takes the write lock at the start, so work that reads and then writes cannot lose
    // its place to another writer midway.
    if (!Exec(db, "BEGIN IMMEDIATE", error)) return false;
    try {
      SqliteArenaTransaction tx(db);
      if (!work(tx)) {
        Exec(db, "ROLLBACK", nullptr);
        return true;
      }
    } catch (const ArenaStoreError& e) {
      // Passing nullptr keeps a rollback error from replacing the original reason.
      Exec(db, "ROLLBACK", nullptr);
      if (error != nullptr) *error = e.what();
      return false;
    }
    if (!Exec(db, "COMMIT", error)) {
      // A failed COMMIT can leave the transaction open, and the next BEGIN on this shared
      // connection would then fail.
      Exec(db, "ROLLBACK", nullptr);
      return false;
    }
    return true;
  }

 private:
  std::shared_ptr<SqliteDatabase> database_;
};

}  // namespace

std::unique_ptr<ArenaStore> OpenSqliteArenaStore(std::shared_ptr<SqliteDatabase> database, std::string* error) {
  if (!database || database->handle() == nullptr) {
    if (error != nullptr) *error = "the database is not open";
    return nullptr;
  }
  {
    // The tables are created under the same mutex as transactions, since the connection may
    // already be in use by the cloud saves.
    std::lock_guard lock(database->mutex());
    if (!Exec(database->handle(), kSchema, error)) return nullptr;
  }
  return std::make_unique<SqliteArenaStore>(std::move(database));
}

}  // namespace gkservice
