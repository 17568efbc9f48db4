/*
 * Decides whether a text can be stored as an arena snapshot and draws from it the few facts the
 * arena rules use. The text passes a bracket count before the JSON parser sees it, then each
 * top-level member is checked by its key, and last the required members are confirmed present. The
 * helpers return a reason on a fault and nothing on success, and the first fault ends the check.
 */
#include "webservice/service/ArenaSnapshotCheck.h"

#include <array>
#include <nlohmann/json.hpp>

namespace gkservice {

namespace {

constexpr int kHeroIds = 32;
constexpr size_t kTeamSlots = 9;
constexpr int kMaxTeamHeroes = 5;
constexpr int kDragonKinds = 5;
constexpr int kAvatars = 100;

// The deepest nesting of arrays and objects, counted without parsing, so that no text can make the
// parser or a later writer recurse too deep. Stops counting past `limit`.
size_t Depth(std::string_view text, size_t limit) {
  // For example, [{"a":"[["}] gives 2, since brackets inside strings do not count.
  size_t depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so that \" does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

// Writes *hasHero only when the team passes. Nine slots of -1 pass too, with *hasHero false.
std::optional<std::string> CheckTeam(const nlohmann::json& team, bool* hasHero) {
  if (!team.is_array() || team.size() != kTeamSlots) return "a team is not nine slots";
  std::array<bool, kHeroIds> seen{};
  int heroes = 0;
  for (const auto& slot : team) {
    if (!slot.is_number_integer()) return "a team slot is not an integer";
    const auto id = slot.get<long long>();
    if (id == -1) continue;
    // Must come before the lookup below, because the id indexes the array.
    if (id < 0 || id >= kHeroIds) return "a team slot holds no arena hero";
    if (seen[static_cast<size_t>(id)]) return "a team holds one hero twice";
    seen[static_cast<size_t>(id)] = true;
    ++heroes;
  }
  if (heroes > kMaxTeamHeroes) return "a team holds more than five heroes";
  *hasHero = heroes > 0;
  return std::nullopt;
}

// Looks only at the length and that members are objects; what the records hold is not checked.
std::optional<std::string> CheckList(const nlohmann::json& list, size_t most) {
  if (!list.is_array()) return "not an array";
  if (list.size() > most) return "too long";
  for (const auto& record : list)
    if (!record.is_object()) return "a member is not a record";
  return std::nullopt;
}

bool IntIn(const nlohmann::json& v, int low, int high) {
  return v.is_number_integer() && v.get<long long>() >= low && v.get<long long>() <= high;
}

}  // namespace

std::optional<ArenaSnapshotFacts> CheckArenaSnapshot(std::string_view text, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<ArenaSnapshotFacts> {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  if (Depth(text, kMaxArenaSnapshotDepth) > kMaxArenaSnapshotDepth)
    return fail("nested deeper than " + std::to_string(kMaxArenaSnapshotDepth));
  // With exceptions turned off, bad text comes back as a discarded value instead of a throw.
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return fail("not JSON");
  if (!doc.is_object()) return fail("not an object");
  ArenaSnapshotFacts facts;
  bool allTeams = true;
  int teams = 0;
  for (const auto& [key, value] : doc.items()) {
    if (key == "idHeroesBattleArena1" || key == "idHeroesBattleArena2" || key == "idHeroesBattleArena3") {
      bool hasHero = false;
      if (auto fault = CheckTeam(value, &hasHero)) return fail(key + ": " + *fault);
      allTeams = allTeams && hasHero;
      ++teams;
    } else if (key == "ListHeroInfo" || key == "ItemBags" || key == "ListDragonInfo") {
      const size_t most = key == "ItemBags" ? 4096 : key == "ListHeroInfo" ? 512 : 64;
      if (auto fault = CheckList(value, most)) return fail(key + ": " + *fault);
    } else if (key == "avatar") {
      if (!IntIn(value, 0, kAvatars - 1)) return fail("avatar out of range");
      // The range check above makes the narrowing to int lossless; without an avatar the fact
      // stays 0.
      facts.avatar = value.get<int>();
    } else if (key == "idDragonBattle") {
      if (!IntIn(value, 0, kDragonKinds - 1)) return fail("idDragonBattle out of range");
    } else if (key == "nickName") {
      if (!value.is_string()) return fail("nickName is not a text");
      facts.nickName = value.get<std::string>();
      // The limit counts bytes, not characters.
      if (facts.nickName.size() > kMaxNickNameBytes) return fail("nickName too long");
    } else {
      return fail("unknown member " + key.substr(0, 40));
    }
  }
  // The loop sees only members that are present, so missing lists must be looked for here.
  for (const char* list : {"ListHeroInfo", "ItemBags", "ListDragonInfo"})
    if (!doc.contains(list)) return fail(std::string("no ") + list);
  // Keys are unique in a parsed object, so a count of 3 means each team is there.
  if (teams != 3) return fail("the three teams are required");
  // An empty team does not refuse the snapshot; it only clears teamsReady.
  facts.teamsReady = allTeams;
  return facts;
}

}  // namespace gkservice
