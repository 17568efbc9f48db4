/*
 * Creates hero records and carries them to and from JSON through one field list. It handles the
 * player's own state of a hero, such as level and unlocking, whereas HeroStat holds the table
 * values.
 */
#include "state/records/HeroInfo.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<HeroInfo> R, class V>
void VisitFields(R& r, V&& v) {
  v("id", r.id);
  v("typeClass", r.typeClass);
  v("typeInClass", r.typeInClass);
  v("tier", r.tier);
  v("star", r.star);
  v("level", r.level);
  v("soul", r.soul);
  v("isUnlock", r.isUnlock);
  // The one member that is a list rather than a number; its length is not checked here.
  v("levelSkill", r.levelSkill);
}

std::shared_ptr<HeroInfo> HeroInfo::Create(int id, int typeClass, int typeInClass, int tier, int star, int level,
                                           int soul, int isUnlock, std::vector<int> levelSkill) {
  // The argument replaces the default {1, 0, 0} entirely: passing an empty vector gives a record
  // with no skill levels, not the default ones.
  return std::make_shared<HeroInfo>(HeroInfo{
      .id = id,
      .typeClass = typeClass,
      .typeInClass = typeInClass,
      .tier = tier,
      .star = star,
      .level = level,
      .soul = soul,
      .isUnlock = isUnlock,
      .levelSkill = std::move(levelSkill)});
}

void to_json(nlohmann::ordered_json& j, const HeroInfo& r) { recjson::FieldsToJson(j, r); }
void WriteJson(recjson::Writer& w, const HeroInfo& r) { recjson::WriteFields(w, r); }
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, HeroInfo& r) { recjson::ReadFields(rd, o, r); }
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, HeroInfo& r) {
  return recjson::ReadFields(rd, o, r);
}
