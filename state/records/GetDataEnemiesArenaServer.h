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
}  // namespace recjson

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

// JSON form: one member per field, in declaration order. Reading fills fields by name, ignores
// unknown members, leaves absent ones as they are and throws RecordJsonError on a wrong type.
void to_json(nlohmann::ordered_json& j, const GetDataEnemiesArenaServer& r);
void from_json(const nlohmann::ordered_json& j, GetDataEnemiesArenaServer& r);
// The same form through the streaming writer and reader that the save uses.
void WriteJson(recjson::Writer& w, const GetDataEnemiesArenaServer& r);
bool ReadMember(recjson::Reader& rd, std::string_view key, GetDataEnemiesArenaServer& r);  // false: not a member
