#pragma once
// The star chests of one world map (`id` 0 to 10), three per difficulty; 1 once taken.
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

struct RewardStar {
  static constexpr const char* kTypeName = "RewardStar";

  int id = 0;
  std::vector<int> bonusEasy{0, 0, 0};
  std::vector<int> bonusHard{0, 0, 0};
  std::vector<int> bonusHell{0, 0, 0};

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<RewardStar> Create(int id, std::vector<int> bonusEasy, std::vector<int> bonusHard,
                                            std::vector<int> bonusHell);
};

// JSON form: one member per field, in declaration order (see RecordJson.h for how it is read).
void to_json(nlohmann::ordered_json& j, const RewardStar& r);
// The same form through the streaming writer that the save uses, and read member by member.
void WriteJson(recjson::Writer& w, const RewardStar& r);
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, RewardStar& r);
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, RewardStar& r);
