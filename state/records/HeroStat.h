#pragma once
// Base stats of one hero form (class, kind, tier) at one star count, from the hero stat table.
// `range` is in hundredths of a world unit; `crit`, `critdamage` and `reducedamage` are carried only.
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

struct HeroStat {
  static constexpr const char* kTypeName = "HeroStat";

  int id = 0;
  int typeclass = 0;
  int typeinclass = 0;
  int tier = 0;
  int star = 0;
  int attack = 0;
  int hp = 0;
  int armor = 0;
  int attackspeed = 0;
  int range = 0;
  int crit = 0;
  int critdamage = 0;
  int reducedamage = 0;
  int iattack = 0;
  int ihp = 0;
  int classmaterial = 0;

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<HeroStat> Create(int id, int typeclass, int typeinclass, int tier, int star, int attack,
                                          int hp, int armor, int attackspeed, int range, int crit, int critdamage,
                                          int reducedamage, int iattack, int ihp, int classmaterial);
};

// JSON form: one member per field, in declaration order (see RecordJson.h for how it is read).
void to_json(nlohmann::ordered_json& j, const HeroStat& r);
// The same form through the streaming writer that the save uses, and read member by member.
void WriteJson(recjson::Writer& w, const HeroStat& r);
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, HeroStat& r);
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, HeroStat& r);
