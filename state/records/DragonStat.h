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
}  // namespace recjson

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

// JSON form: one member per field, in declaration order. Reading fills fields by name, ignores
// unknown members, leaves absent ones as they are and throws RecordJsonError on a wrong type.
void to_json(nlohmann::ordered_json& j, const DragonStat& r);
void from_json(const nlohmann::ordered_json& j, DragonStat& r);
// The same form through the streaming writer and reader that the save uses.
void WriteJson(recjson::Writer& w, const DragonStat& r);
bool ReadMember(recjson::Reader& rd, std::string_view key, DragonStat& r);  // false: not a member
