/*
 * Builds equipment table rows and carries them to and from JSON. A row has three parts that keep
 * the same order in the struct, the field list and Create: the identifying numbers with the
 * required level and icon name, then the main stats, then the sub-stat values. A new stat has to
 * be placed at the same point in each of them.
 */
#include "state/records/ItemInfo.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<ItemInfo> R, class V>
void VisitFields(R& r, V&& v) {
  v("id", r.id);
  v("type", r.type);
  v("classInType", r.classInType);
  // Together with `type` and `classInType` this is what an ItemController refers to, so
  // renumbering grades would make owned items point at other rows.
  v("levelID", r.levelID);
  v("required", r.required);
  v("nameImage", r.nameImage);
  // From here on the values are floats, unlike the int stats in HeroStat, so fractions survive.
  v("strength", r.strength);
  v("agile", r.agile);
  v("intelligent", r.intelligent);
  v("hp", r.hp);
  v("attack", r.attack);
  v("armor", r.armor);
  v("range", r.range);
  v("dodge", r.dodge);
  v("crit", r.crit);
  v("critdamage", r.critdamage);
  v("attackspeed", r.attackspeed);
  // The sub-stats cover seven of the eleven main stats: `range`, `dodge`, `critdamage` and
  // `attackspeed` have no counterpart, so the two groups can't be paired by position after
  // `armor`.
  v("strengthSub", r.strengthSub);
  v("agileSub", r.agileSub);
  v("intelligentSub", r.intelligentSub);
  v("hpSub", r.hpSub);
  v("attackSub", r.attackSub);
  v("armorSub", r.armorSub);
  v("critSub", r.critSub);
}

std::shared_ptr<ItemInfo> ItemInfo::Create(int id, int type, int classInType, int levelID, int required,
                                           std::string nameImage, float strength, float agile, float intelligent,
                                           float hp, float attack, float armor, float range, float dodge, float crit,
                                           float critdamage, float attackspeed, float strengthSub, float agileSub,
                                           float intelligentSub, float hpSub, float attackSub, float armorSub,
                                           float critSub) {
  // The temporary is built first and then moved into the shared allocation, which lets the fields
  // be set by name; make_shared itself can't forward designated initializers.
  return std::make_shared<ItemInfo>(ItemInfo{
      .id = id,
      .type = type,
      .classInType = classInType,
      .levelID = levelID,
      .required = required,
      .nameImage = std::move(nameImage),
      .strength = strength,
      .agile = agile,
      .intelligent = intelligent,
      .hp = hp,
      .attack = attack,
      .armor = armor,
      .range = range,
      .dodge = dodge,
      .crit = crit,
      .critdamage = critdamage,
      .attackspeed = attackspeed,
      .strengthSub = strengthSub,
      .agileSub = agileSub,
      .intelligentSub = intelligentSub,
      .hpSub = hpSub,
      .attackSub = attackSub,
      .armorSub = armorSub,
      .critSub = critSub});
}

void to_json(nlohmann::ordered_json& j, const ItemInfo& r) { recjson::FieldsToJson(j, r); }
void WriteJson(recjson::Writer& w, const ItemInfo& r) { recjson::WriteFields(w, r); }
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, ItemInfo& r) { recjson::ReadFields(rd, o, r); }
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, ItemInfo& r) {
  return recjson::ReadFields(rd, o, r);
}
