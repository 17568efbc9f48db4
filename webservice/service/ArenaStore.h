#pragma once
// What the arena keeps: players with their snapshot, energy, points and season rank; the matches it
// issued; each player's battle history; the season. The rules (ArenaRoutes) work through
// ArenaStore::Transact, so that each request's reads and writes land together or not at all; the
// SQLite store implements it here, and a PostgreSQL store for several service instances sharing one
// database can implement the same calls.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace gkservice {

class SqliteDatabase;

struct ArenaPlayer {
  std::string userID;
  std::string userName;
  std::string userData;      // the snapshot as checked JSON text
  bool teamsReady = false;   // each of its three teams holds a hero: it can be drawn as a competitor
  int energy = 0;
  std::int64_t energyDay = 0;  // the UTC day number `energy` belongs to
  int points = 0;
  int oldRank = -1;          // last season's final rank while unclaimed, else -1
  bool barred = false;
  bool bot = false;
  std::string lastOpponent;
};

struct ArenaMatch {
  std::int64_t id = 0;
  std::string player;     // who was issued the competitor
  std::string opponent;
  std::int64_t issuedAt = 0;
};

struct ArenaHistoryEntry {
  int avatar = 0;          // the opponent's
  std::string name;        // the opponent's nickname
  int pointChange = 0;
  int victory = 0;
};

// A store failure inside a transaction; Transact rolls back and reports it.
struct ArenaStoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The calls of one transaction. Each throws ArenaStoreError when the store fails.
class ArenaTransaction {
 public:
  virtual ~ArenaTransaction() = default;
  virtual std::optional<ArenaPlayer> Player(const std::string& userID) = 0;
  virtual void PutPlayer(const ArenaPlayer& player) = 0;  // creates or replaces
  // Up to `count` players who can be drawn as competitors (teams ready, not barred), other than
  // `except`, nearest in points to `points` (ties by id).
  virtual std::vector<ArenaPlayer> Nearest(int points, const std::string& except, int count) = 0;
  // 1 + the number of players (not barred) with more points.
  virtual int RankOf(int points) = 0;
  // The `count` players with the most points (not barred), best first, ties by id.
  virtual std::vector<ArenaPlayer> Top(int count) = 0;
  // Every player in rank order (not barred), for the season's end.
  virtual std::vector<ArenaPlayer> AllByRank() = 0;

  virtual std::int64_t AddMatch(const std::string& player, const std::string& opponent, std::int64_t issuedAt) = 0;
  virtual std::optional<ArenaMatch> OpenMatch(const std::string& player) = 0;  // issued, no result yet
  virtual void CloseMatch(std::int64_t id, int pointChange, bool reported) = 0;

  virtual void AddHistory(const std::string& userID, const ArenaHistoryEntry& entry, std::int64_t at) = 0;
  // The last `count` entries of a player, oldest first.
  virtual std::vector<ArenaHistoryEntry> History(const std::string& userID, int count) = 0;

  // The end of the current season (Unix seconds); none before the first season starts.
  virtual std::optional<std::int64_t> SeasonEnd() = 0;
  virtual void SetSeasonEnd(std::int64_t end) = 0;
};

class ArenaStore {
 public:
  virtual ~ArenaStore() = default;
  // Runs `work` in one transaction: committed when it returns true, rolled back when it returns
  // false (a refusal: nothing changes) or throws ArenaStoreError. False, with the reason in *error,
  // only when the store failed.
  virtual bool Transact(const std::function<bool(ArenaTransaction&)>& work, std::string* error) = 0;
};

// The arena's tables in the service's SQLite database (created when missing).
std::unique_ptr<ArenaStore> OpenSqliteArenaStore(std::shared_ptr<SqliteDatabase> database, std::string* error);

}  // namespace gkservice
