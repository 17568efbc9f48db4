#pragma once
// One hero form the player owns or can own. `levelSkill` holds the levels of skills 0 to 2; a
// record made with no arguments has {1, 0, 0}.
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

struct HeroInfo {
  static constexpr const char* kTypeName = "HeroInfo";

  int id = 0;
  int typeClass = 0;
  int typeInClass = 0;
  int tier = 0;
  int star = 0;
  int level = 0;
  int soul = 0;
  int isUnlock = 0;
  std::vector<int> levelSkill{1, 0, 0};

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<HeroInfo> Create(int id, int typeClass, int typeInClass, int tier, int star, int level,
                                          int soul, int isUnlock, std::vector<int> levelSkill);
};

// JSON form: one member per field, in declaration order (see RecordJson.h for how it is read).
void to_json(nlohmann::ordered_json& j, const HeroInfo& r);
// The same form through the streaming writer that the save uses, and read member by member.
void WriteJson(recjson::Writer& w, const HeroInfo& r);
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, HeroInfo& r);
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, HeroInfo& r);
