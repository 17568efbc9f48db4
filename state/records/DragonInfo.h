#pragma once
// One of the five dragons (`type` 0 white, 1 frost, 2 shadow, 3 fire, 4 magic); `id` equals `type`.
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

struct DragonInfo {
  static constexpr const char* kTypeName = "DragonInfo";

  int id = 0;
  int type = 0;
  int star = 0;
  int soul = 0;
  int level = 0;
  int exp = 0;
  int isUnlock = 0;

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<DragonInfo> Create(int id, int type, int star, int soul, int level, int exp, int isUnlock);
};

// JSON form: one member per field, in declaration order (see RecordJson.h for how it is read).
void to_json(nlohmann::ordered_json& j, const DragonInfo& r);
// The same form through the streaming writer that the save uses, and read member by member.
void WriteJson(recjson::Writer& w, const DragonInfo& r);
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, DragonInfo& r);
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, DragonInfo& r);
