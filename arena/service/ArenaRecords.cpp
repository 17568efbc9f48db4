/*
 * Turns the arena service's records into JSON text and back. Each VisitFields names a record's
 * keys once, and the functions made by the first macro use that list for both directions. Read
 * parses the text, checks that its root is an object and fills a new record; Write runs the other
 * way. The second macro fixes the record types for which these two templates exist.
 */
#include "arena/service/ArenaRecords.h"

#include "state/records/GetDataEnemiesArenaServer.h"
#include "state/records/RecordFields.h"

// The string is the JSON key and the second argument the member it belongs to, so a member can be
// renamed without changing the data. R may be const for writing or mutable for reading, which lets
// one list serve both. A field left out here is neither read nor written.
template <recjson::RecordOf<GetDataArenaServer> R, class V>
void VisitFields(R& r, V&& v) {
  v("userID", r.userID);
  v("userName", r.userName);
  v("userData", r.userData);
  v("energy", r.energy);
  v("points", r.points);
  v("currentRank", r.currentRank);
  v("oldRank", r.oldRank);
  v("competitor", r.competitor);
  v("pvpHistory", r.pvpHistory);
  v("isBlock", r.isBlock);
}

template <recjson::RecordOf<GetRewardAndTimeArena> R, class V>
void VisitFields(R& r, V&& v) {
  v("currentRank", r.currentRank);
  v("oldRank", r.oldRank);
  v("currentTime", r.currentTime);
  v("endTime", r.endTime);
}

template <recjson::RecordOf<HistoryArena> R, class V>
void VisitFields(R& r, V&& v) {
  v("avatar", r.avatar);
  v("name", r.name);
  v("pointChange", r.pointChange);
  v("victory", r.victory);
}

// A wrapper around one member: the JSON is an object with this single key, not a bare list.
template <recjson::RecordOf<TopRanking> R, class V>
void VisitFields(R& r, V&& v) {
  v("topRanking", r.topRanking);
}

template <recjson::RecordOf<TopHistoryArena> R, class V>
void VisitFields(R& r, V&& v) {
  v("topHistoryArena", r.topHistoryArena);
}

// Gives a record its four entry points, all resting on its VisitFields. The on-demand ReadJson
// returns whether reading succeeded; the other one returns nothing.
#define GK_ARENA_RECORD_JSON(T)                                                                               \
  void to_json(nlohmann::ordered_json& j, const T& r) { recjson::FieldsToJson(j, r); }                        \
  void WriteJson(recjson::Writer& w, const T& r) { recjson::WriteFields(w, r); }                              \
  void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, T& r) { recjson::ReadFields(rd, o, r); } \
  bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, T& r) {                              \
    return recjson::ReadFields(rd, o, r);                                                                     \
  }
GK_ARENA_RECORD_JSON(GetDataArenaServer)
GK_ARENA_RECORD_JSON(GetRewardAndTimeArena)
GK_ARENA_RECORD_JSON(HistoryArena)
GK_ARENA_RECORD_JSON(TopRanking)
GK_ARENA_RECORD_JSON(TopHistoryArena)
#undef GK_ARENA_RECORD_JSON

namespace ArenaRecords {

// Returns nullopt for invalid JSON and for valid JSON whose root is no object, such as "[1]". Both
// out pointers may be null. error is written only on failure and notes only on success, so callers
// should look at the result first.
template <class T>
std::optional<T> Read(std::string_view text, std::string* error, std::vector<std::string>* notes) {
  recjson::Document doc;
  std::string why;
  if (!doc.Parse(text, &why)) {
    if (error != nullptr) *error = "not valid JSON (" + why + ")";
    return std::nullopt;
  }
  recjson::Object o;
  if (doc.root().get_object().get(o) != simdjson::SUCCESS) {
    if (error != nullptr) *error = "not a JSON object";
    return std::nullopt;
  }
  recjson::Reader rd;
  T record{};
  // o refers to data owned by doc, so doc has to live until the record is filled.
  ReadJson(rd, o, record);
  if (notes != nullptr) *notes = rd.notes();
  return record;
}

template <class T>
std::string Write(const T& record) {
  std::string out;
  recjson::Writer w(out, -1);
  WriteJson(w, record);
  return out;
}

// The template bodies live in this source file, so other sources can link only against the types
// listed below. A new record type needs a line here as well as its ReadJson and WriteJson.
#define GK_ARENA_RECORD_IO(T)                                                                      \
  template std::optional<T> Read<T>(std::string_view, std::string*, std::vector<std::string>*); \
  template std::string Write<T>(const T&);
GK_ARENA_RECORD_IO(GetDataArenaServer)
GK_ARENA_RECORD_IO(GetRewardAndTimeArena)
GK_ARENA_RECORD_IO(HistoryArena)
GK_ARENA_RECORD_IO(TopRanking)
GK_ARENA_RECORD_IO(TopHistoryArena)
GK_ARENA_RECORD_IO(GetDataEnemiesArenaServer)
GK_ARENA_RECORD_IO(UserArenaData)
#undef GK_ARENA_RECORD_IO

}  // namespace ArenaRecords
