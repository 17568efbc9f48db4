#pragma once
// The values of one skill (slot `idskill` 0 to 2) of one hero kind at skill levels 0 to 10.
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

struct HeroSkill {
  static constexpr const char* kTypeName = "HeroSkill";

  int id = 0;
  int typeclass = 0;
  int typeinclass = 0;
  int idskill = 0;
  float statlevel0 = 0;
  float statlevel1 = 0;
  float statlevel2 = 0;
  float statlevel3 = 0;
  float statlevel4 = 0;
  float statlevel5 = 0;
  float statlevel6 = 0;
  float statlevel7 = 0;
  float statlevel8 = 0;
  float statlevel9 = 0;
  float statlevel10 = 0;

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<HeroSkill> Create(int id, int typeclass, int typeinclass, int idskill, float statlevel0,
                                           float statlevel1, float statlevel2, float statlevel3, float statlevel4,
                                           float statlevel5, float statlevel6, float statlevel7, float statlevel8,
                                           float statlevel9, float statlevel10);
};

// JSON form: one member per field, in declaration order (see RecordJson.h for how it is read).
void to_json(nlohmann::ordered_json& j, const HeroSkill& r);
// The same form through the streaming writer that the save uses, and read member by member.
void WriteJson(recjson::Writer& w, const HeroSkill& r);
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, HeroSkill& r);
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, HeroSkill& r);
