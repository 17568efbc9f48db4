/*
 * Builds dragon records and carries them to and from JSON. VisitFields is the single list of
 * member names that writing and reading share, so the two directions can't drift apart; Create
 * fills the struct without it.
 */
#include "state/records/DragonInfo.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<DragonInfo> R, class V>
void VisitFields(R& r, V&& v) {
  v("id", r.id);
  v("type", r.type);
  v("star", r.star);
  // `soul` comes before `level` here, the reverse of HeroInfo, so a list copied from there would
  // change the order of the JSON members.
  v("soul", r.soul);
  v("level", r.level);
  v("exp", r.exp);
  v("isUnlock", r.isUnlock);
}

std::shared_ptr<DragonInfo> DragonInfo::Create(int id, int type, int star, int soul, int level, int exp, int isUnlock) {
  // With seven ints in a row, two swapped arguments still compile.
  return std::make_shared<DragonInfo>(DragonInfo{
      .id = id,
      .type = type,
      .star = star,
      .soul = soul,
      .level = level,
      .exp = exp,
      .isUnlock = isUnlock});
}

void to_json(nlohmann::ordered_json& j, const DragonInfo& r) { recjson::FieldsToJson(j, r); }
void WriteJson(recjson::Writer& w, const DragonInfo& r) { recjson::WriteFields(w, r); }
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, DragonInfo& r) { recjson::ReadFields(rd, o, r); }
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, DragonInfo& r) {
  return recjson::ReadFields(rd, o, r);
}
