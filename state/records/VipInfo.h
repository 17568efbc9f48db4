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
}  // namespace recjson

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

// JSON form: one member per field, in declaration order. Reading fills fields by name, ignores
// unknown members, leaves absent ones as they are and throws RecordJsonError on a wrong type.
void to_json(nlohmann::ordered_json& j, const VipInfo& r);
void from_json(const nlohmann::ordered_json& j, VipInfo& r);
// The same form through the streaming writer and reader that the save uses.
void WriteJson(recjson::Writer& w, const VipInfo& r);
bool ReadMember(recjson::Reader& rd, std::string_view key, VipInfo& r);  // false: not a member
