#pragma once
// An arena competitor as the web service sends it: account, snapshot and arena points.
#include <memory>
#include <nlohmann/json_fwd.hpp>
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

struct GetDataEnemiesArenaServer {
  static constexpr const char* kTypeName = "GetDataEnemiesArenaServer";

  std::string userID;
  std::string userName;
  UserArenaData userData;
  int points = 0;

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<GetDataEnemiesArenaServer> Create(std::string userID, std::string userName,
                                                           UserArenaData userData, int points);
};

// JSON form: one member per field, in declaration order (see RecordJson.h for how it is read).
void to_json(nlohmann::ordered_json& j, const GetDataEnemiesArenaServer& r);
// The same form through the streaming writer that the save uses, and read member by member.
void WriteJson(recjson::Writer& w, const GetDataEnemiesArenaServer& r);
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, GetDataEnemiesArenaServer& r);
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, GetDataEnemiesArenaServer& r);
