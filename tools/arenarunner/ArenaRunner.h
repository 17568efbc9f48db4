#pragma once
// Plays an arena match headless through the real battle scene "Arena": side A stands as the player
// (its teams and records become the player's), side B as the competitor, and the rounds run as in
// the game until the result pop-up opens. A match is fixed by its two snapshots and its seed.
//
//   arenarunner::MatchResult m = arenarunner::RunMatch(arenarunner::Bot(1, 0), arenarunner::Bot(1, 1), 7);
//   std::puts(m.Lines().c_str());   // "round 1: won at 23 s, survivors 3-0" ... "match: won"
//
// RunMatch boots the game in a scratch data folder; PlayMatch plays in a game that is already up
// (the tests' hub test bed).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "state/records/UserArenaData.h"

namespace arenarunner {

struct Round {
  int round = 0;  // 0..2
  bool won = false;
  float seconds = 0;
  int survivors0 = 0, survivors1 = 0;
  std::string Line() const;  // "round R: won|lost at T s, survivors X-Y", R from 1
  bool operator==(const Round&) const = default;
};

struct MatchResult {
  std::vector<Round> rounds;
  bool finished = false;  // the result pop-up opened
  bool won = false;
  double gameSeconds = 0;
  double wallSeconds = 0;
  std::string Lines() const;  // a line a round, then "match: won|lost" (or "match: unfinished")
};

// A bot snapshot built from the seed: three teams of three to five heroes on random slots, each
// hero with a tier-2 record of a random star, level and skills, and a battle dragon with its record.
// `which` tells the two sides of one seed apart.
UserArenaData Bot(uint64_t seed, int which);

// What the lobby leaves for a match, with side A in the player's place: A's teams, records and name
// become the player's, B (checked as the lobby checks it) the competitor, both at 1000 points,
// round 0, no results.
void SetUpMatch(const UserArenaData& a, const UserArenaData& b);
// Plays the match in the running game; at most maxGameSeconds of game time. With `shots`, two
// pictures go there: "round.png" during the first round's fight and "result.png" of the result.
MatchResult PlayMatch(const UserArenaData& a, const UserArenaData& b, uint64_t seed, float maxGameSeconds = 400,
                      const std::filesystem::path& shots = {});
// Boots the game in a scratch folder (or `dataDir`), plays, shuts down. Headless unless a window
// was opened before (gk::OpenDisplay).
MatchResult RunMatch(const UserArenaData& a, const UserArenaData& b, uint64_t seed, const std::filesystem::path& dataDir = {},
                     const std::filesystem::path& shots = {});

// A snapshot from its JSON text (the lobby's upload form); false with a message when unreadable.
bool ReadSnapshot(const std::string& json, UserArenaData* out, std::string* error);

}  // namespace arenarunner
