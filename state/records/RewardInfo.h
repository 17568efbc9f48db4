#pragma once
// The taken flags of one battle-pass level (`id` 0 to 24).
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

struct RewardInfo {
  static constexpr const char* kTypeName = "RewardInfo";

  int id = 0;
  int collectNormal = 0;
  int collectPremium = 0;

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<RewardInfo> Create(int id, int collectNormal, int collectPremium);
};

// JSON form: one member per field, in declaration order. Reading fills fields by name, ignores
// unknown members, leaves absent ones as they are and throws RecordJsonError on a wrong type.
void to_json(nlohmann::ordered_json& j, const RewardInfo& r);
void from_json(const nlohmann::ordered_json& j, RewardInfo& r);
// The same form through the streaming writer and reader that the save uses.
void WriteJson(recjson::Writer& w, const RewardInfo& r);
bool ReadMember(recjson::Reader& rd, std::string_view key, RewardInfo& r);  // false: not a member
