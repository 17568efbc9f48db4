#pragma once
// Base stats of one dragon type at one star count, from the dragon stat table.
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

struct DragonStat {
  static constexpr const char* kTypeName = "DragonStat";

  int id = 0;
  int type = 0;
  int star = 0;
  int attack = 0;
  int hp = 0;
  int attackspeed = 0;
  int range = 0;
  int iattack = 0;
  int ihp = 0;

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<DragonStat> Create(int id, int type, int star, int attack, int hp, int attackspeed, int range,
                                            int iattack, int ihp);
};

// JSON form: one member per field, in declaration order (see RecordJson.h for how it is read).
void to_json(nlohmann::ordered_json& j, const DragonStat& r);
// The same form through the streaming writer that the save uses, and read member by member.
void WriteJson(recjson::Writer& w, const DragonStat& r);
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, DragonStat& r);
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, DragonStat& r);
