#pragma once
// One node of the five talent trees: tree `typeTalent`, node `idTalent` within it.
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

struct TalentInfo {
  static constexpr const char* kTypeName = "TalentInfo";

  int id = 0;
  int typeTalent = 0;
  int idTalent = 0;
  int isUnlock = 0;

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<TalentInfo> Create(int id, int typeTalent, int idTalent, int isUnlock);
};

// JSON form: one member per field, in declaration order (see RecordJson.h for how it is read).
void to_json(nlohmann::ordered_json& j, const TalentInfo& r);
// The same form through the streaming writer that the save uses, and read member by member.
void WriteJson(recjson::Writer& w, const TalentInfo& r);
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, TalentInfo& r);
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, TalentInfo& r);
