#pragma once
// The VIP state. Element n of `rewardInstantVIP` is 1 once the one-time reward of level n + 1
// was taken.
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

struct VipInfo {
  static constexpr const char* kTypeName = "VipInfo";

  int levelVIP = 0;
  int pointVIP = 0;
  int rewardDailyVIP = 0;
  std::vector<int> rewardInstantVIP{0, 0, 0, 0, 0, 0, 0, 0};

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<VipInfo> Create(int levelVIP, int pointVIP, int rewardDailyVIP,
                                         std::vector<int> rewardInstantVIP);
};

// JSON form: one member per field, in declaration order (see RecordJson.h for how it is read).
void to_json(nlohmann::ordered_json& j, const VipInfo& r);
// The same form through the streaming writer that the save uses, and read member by member.
void WriteJson(recjson::Writer& w, const VipInfo& r);
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, VipInfo& r);
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, VipInfo& r);
