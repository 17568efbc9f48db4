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
}  // namespace recjson

struct TalentInfo {
  static constexpr const char* kTypeName = "TalentInfo";

  int id = 0;
  int typeTalent = 0;
  int idTalent = 0;
  int isUnlock = 0;

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<TalentInfo> Create(int id, int typeTalent, int idTalent, int isUnlock);
};

// JSON form: one member per field, in declaration order. Reading fills fields by name, ignores
// unknown members, leaves absent ones as they are and throws RecordJsonError on a wrong type.
void to_json(nlohmann::ordered_json& j, const TalentInfo& r);
void from_json(const nlohmann::ordered_json& j, TalentInfo& r);
// The same form through the streaming writer and reader that the save uses.
void WriteJson(recjson::Writer& w, const TalentInfo& r);
bool ReadMember(recjson::Reader& rd, std::string_view key, TalentInfo& r);  // false: not a member
