#pragma once
// The festival state: pass bought, and the pass rewards of its three tracks taken.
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

struct FestivalInfo {
  static constexpr const char* kTypeName = "FestivalInfo";

  int isUnlock = 0;
  int collectPub = 0;
  int collectSummon = 0;
  int collectShop = 0;

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<FestivalInfo> Create(int isUnlock, int collectPub, int collectSummon, int collectShop);
};

// JSON form: one member per field, in declaration order (see RecordJson.h for how it is read).
void to_json(nlohmann::ordered_json& j, const FestivalInfo& r);
// The same form through the streaming writer that the save uses, and read member by member.
void WriteJson(recjson::Writer& w, const FestivalInfo& r);
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, FestivalInfo& r);
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, FestivalInfo& r);
