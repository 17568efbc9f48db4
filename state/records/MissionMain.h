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
class OnDemandReader;
struct OnDemandObject;
}  // namespace recjson
namespace simdjson::dom {
class object;
}  // namespace simdjson::dom

struct MissionMain {
  static constexpr const char* kTypeName = "MissionMain";

  int idMission = 0;
  int starMission = 0;
  int progress = 0;
  int receive = 0;

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<MissionMain> Create(int idMission, int starMission, int progress, int receive);
};

// JSON form: one member per field, in declaration order (see RecordJson.h for how it is read).
void to_json(nlohmann::ordered_json& j, const MissionMain& r);
// The same form through the streaming writer that the save uses, and read member by member.
void WriteJson(recjson::Writer& w, const MissionMain& r);
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, MissionMain& r);
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, MissionMain& r);
