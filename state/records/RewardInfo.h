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
class OnDemandReader;
struct OnDemandObject;
}  // namespace recjson
namespace simdjson::dom {
class object;
}  // namespace simdjson::dom

struct RewardInfo {
  static constexpr const char* kTypeName = "RewardInfo";

  int id = 0;
  int collectNormal = 0;
  int collectPremium = 0;

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<RewardInfo> Create(int id, int collectNormal, int collectPremium);
};

// JSON form: one member per field, in declaration order (see RecordJson.h for how it is read).
void to_json(nlohmann::ordered_json& j, const RewardInfo& r);
// The same form through the streaming writer that the save uses, and read member by member.
void WriteJson(recjson::Writer& w, const RewardInfo& r);
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, RewardInfo& r);
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, RewardInfo& r);
