/*
 * Makes dragon stat rows and converts them to and from JSON. A row passes through VisitFields
 * member by member whichever of the four JSON functions is called, so a new stat has to be added
 * there as well as to the struct and Create.
 */
#include "state/records/DragonStat.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<DragonStat> R, class V>
void VisitFields(R& r, V&& v) {
  // The quoted name is the JSON key and is independent of the C++ name: renaming `r.id` alone
  // leaves existing JSON readable, renaming the string does not.
  v("id", r.id);
  v("type", r.type);
  v("star", r.star);
  v("attack", r.attack);
  v("hp", r.hp);
  v("attackspeed", r.attackspeed);
  v("range", r.range);
  v("iattack", r.iattack);
  v("ihp", r.ihp);
}

std::shared_ptr<DragonStat> DragonStat::Create(int id, int type, int star, int attack, int hp, int attackspeed,
                                               int range, int iattack, int ihp) {
  // Designated initializers must follow the struct's declaration order, so moving a field there
  // means moving it here too.
  return std::make_shared<DragonStat>(DragonStat{
      .id = id,
      .type = type,
      .star = star,
      .attack = attack,
      .hp = hp,
      .attackspeed = attackspeed,
      .range = range,
      .iattack = iattack,
      .ihp = ihp});
}

void to_json(nlohmann::ordered_json& j, const DragonStat& r) { recjson::FieldsToJson(j, r); }
void WriteJson(recjson::Writer& w, const DragonStat& r) { recjson::WriteFields(w, r); }
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, DragonStat& r) { recjson::ReadFields(rd, o, r); }
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, DragonStat& r) {
  return recjson::ReadFields(rd, o, r);
}
