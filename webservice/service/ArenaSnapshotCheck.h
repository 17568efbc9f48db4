#pragma once
// What the service accepts as a player's arena snapshot (the team it fights with, shown to other
// players): a JSON object nested at most kMaxArenaSnapshotDepth deep with the three teams (nine grid
// slots each, arena hero ids 0..31 or -1, at most five heroes a team, none twice in a team), the
// hero, item and dragon lists as arrays of records, and, when present, an avatar, a dragon kind and
// a nickname in range. Members of other names are refused.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gkservice {

constexpr size_t kMaxArenaSnapshotDepth = 16;
constexpr size_t kMaxNickNameBytes = 64;

struct ArenaSnapshotFacts {
  bool teamsReady = false;  // every team holds a hero
  int avatar = 0;
  std::string nickName;
};

// The facts of a good snapshot; none, with the reason in *why, for any other text.
std::optional<ArenaSnapshotFacts> CheckArenaSnapshot(std::string_view text, std::string* why);

}  // namespace gkservice
