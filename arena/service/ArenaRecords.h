#pragma once
// The records of the arena service's replies, read by member name: unknown members are skipped and
// an absent or null member keeps the field's default (recjson::Reader). The competitor record
// (GetDataEnemiesArenaServer) and the snapshot (UserArenaData) live in state/records, since the
// global state holds them.
//
//   GetDataArenaServer      a player as the service keeps it: the upload's reply, a ranking row
//   GetRewardAndTimeArena   the season: last season's rank to claim (-1 none), present and end time
//   HistoryArena            one past battle: opponent's avatar and name, point change, victory
//   TopRanking              {"topRanking": [GetDataArenaServer...]}, best first
//   TopHistoryArena         {"topHistoryArena": [HistoryArena...]}
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/records/RecordList.h"
#include "state/records/UserArenaData.h"

namespace recjson {
class Writer;
class Reader;
class OnDemandReader;
struct OnDemandObject;
}  // namespace recjson
namespace simdjson::dom {
class object;
}  // namespace simdjson::dom

struct GetDataArenaServer {
  std::string userID;
  std::string userName;
  UserArenaData userData;
  int energy = 0;
  int points = 0;
  int currentRank = 0;
  int oldRank = 0;
  std::string competitor;  // the service's own bookkeeping
  std::string pvpHistory;  // the service's own bookkeeping
  int isBlock = 0;
};

struct GetRewardAndTimeArena {
  int currentRank = 0;
  int oldRank = -1;
  std::string currentTime;
  std::string endTime;
};

struct HistoryArena {
  int avatar = 0;
  std::string name;
  int pointChange = 0;
  int victory = 0;
};

struct TopRanking {
  RecordList<GetDataArenaServer> topRanking;
};

struct TopHistoryArena {
  RecordList<HistoryArena> topHistoryArena;
};

#define GK_ARENA_RECORD_JSON(T)                                                 \
  void to_json(nlohmann::ordered_json& j, const T& r);                          \
  void WriteJson(recjson::Writer& w, const T& r);                               \
  void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, T& r);     \
  bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, T& r);
GK_ARENA_RECORD_JSON(GetDataArenaServer)
GK_ARENA_RECORD_JSON(GetRewardAndTimeArena)
GK_ARENA_RECORD_JSON(HistoryArena)
GK_ARENA_RECORD_JSON(TopRanking)
GK_ARENA_RECORD_JSON(TopHistoryArena)
#undef GK_ARENA_RECORD_JSON

namespace ArenaRecords {

// A reply's record: none (the reason in *error) unless the text is one JSON object. Members of the
// wrong kind keep their defaults; each such member is a note (a log line of the caller).
template <class T>
std::optional<T> Read(std::string_view text, std::string* error = nullptr, std::vector<std::string>* notes = nullptr);

// The compact JSON text of a record (tests write replies with it).
template <class T>
std::string Write(const T& record);

}  // namespace ArenaRecords
