#pragma once
// The state of one mission in any of the mission lists; `idMission` equals its list position.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "state/records/RecordList.h"

namespace recjson {
class Writer;
class Reader;
}  // namespace recjson

struct MissionMain {
  static constexpr const char* kTypeName = "MissionMain";

  int idMission = 0;
  int starMission = 0;
  int progress = 0;
  int receive = 0;

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<MissionMain> Create(int idMission, int starMission, int progress, int receive);
};

// JSON form: one member per field, in declaration order. Reading fills fields by name, ignores
// unknown members, leaves absent ones as they are and throws RecordJsonError on a wrong type.
void to_json(nlohmann::ordered_json& j, const MissionMain& r);
void from_json(const nlohmann::ordered_json& j, MissionMain& r);
// The same form through the streaming writer and reader that the save uses.
void WriteJson(recjson::Writer& w, const MissionMain& r);
bool ReadMember(recjson::Reader& rd, std::string_view key, MissionMain& r);  // false: not a member
