/*
 * Creates hero stat rows and moves them to and from JSON. Values pass through as plain ints
 * without scaling or range checks, so units and limits are the concern of the code that uses a
 * row.
 */
#include "state/records/HeroStat.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<HeroStat> R, class V>
void VisitFields(R& r, V&& v) {
  v("id", r.id);
  v("typeclass", r.typeclass);
  v("typeinclass", r.typeinclass);
  v("tier", r.tier);
  v("star", r.star);
  v("attack", r.attack);
  v("hp", r.hp);
  v("armor", r.armor);
  v("attackspeed", r.attackspeed);
  // Goes out in its stored unit: 250 stands for 2.5 world units and appears in the JSON as 250.
  v("range", r.range);
  // This and the next two members have to stay in the list even though they are only carried, or
  // their values would drop out of the JSON.
  v("crit", r.crit);
  v("critdamage", r.critdamage);
  v("reducedamage", r.reducedamage);
  v("iattack", r.iattack);
  v("ihp", r.ihp);
  v("classmaterial", r.classmaterial);
}

std::shared_ptr<HeroStat> HeroStat::Create(int id, int typeclass, int typeinclass, int tier, int star, int attack,
                                           int hp, int armor, int attackspeed, int range, int crit, int critdamage,
                                           int reducedamage, int iattack, int ihp, int classmaterial) {
  // Sixteen ints in a row give the compiler no way to notice a shifted argument; naming each field
  // here at least ties every parameter to its member.
  return std::make_shared<HeroStat>(HeroStat{
      .id = id,
      .typeclass = typeclass,
      .typeinclass = typeinclass,
      .tier = tier,
      .star = star,
      .attack = attack,
      .hp = hp,
      .armor = armor,
      .attackspeed = attackspeed,
      .range = range,
      .crit = crit,
      .critdamage = critdamage,
      .reducedamage = reducedamage,
      .iattack = iattack,
      .ihp = ihp,
      .classmaterial = classmaterial});
}

void to_json(nlohmann::ordered_json& j, const HeroStat& r) { recjson::FieldsToJson(j, r); }
void WriteJson(recjson::Writer& w, const HeroStat& r) { recjson::WriteFields(w, r); }
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, HeroStat& r) { recjson::ReadFields(rd, o, r); }
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, HeroStat& r) {
  return recjson::ReadFields(rd, o, r);
}
