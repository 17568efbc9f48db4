#pragma once
// One stage row of the stage table. `way`: 1 two enemy paths, 3 three paths, 4 a ship map,
// any other value one path; `gold`: coins at the start; `extension`: camera-scroll code 0 to 6.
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

struct StageInfo {
  static constexpr const char* kTypeName = "StageInfo";

  int id = 0;
  int way = 0;
  int wave = 0;
  int gold = 0;
  int extension = 0;

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<StageInfo> Create(int id, int way, int wave, int gold, int extension);
};

// JSON form: one member per field, in declaration order (see RecordJson.h for how it is read).
void to_json(nlohmann::ordered_json& j, const StageInfo& r);
// The same form through the streaming writer that the save uses, and read member by member.
void WriteJson(recjson::Writer& w, const StageInfo& r);
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, StageInfo& r);
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, StageInfo& r);
