/*
 * Builds one talent-tree node and converts it to JSON and back, handing the field work to the
 * shared helpers.
 */
#include "state/records/TalentInfo.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<TalentInfo> R, class V>
void VisitFields(R& r, V&& v) {
  // These quoted names end up in the saved text of ListTalentInfo. After a rename here, saves
  // already stored would still carry the old name, and the member would no longer match.
  v("id", r.id);
  v("typeTalent", r.typeTalent);
  v("idTalent", r.idTalent);
  v("isUnlock", r.isUnlock);
}

std::shared_ptr<TalentInfo> TalentInfo::Create(int id, int typeTalent, int idTalent, int isUnlock) {
  return std::make_shared<TalentInfo>(TalentInfo{
      .id = id,
      .typeTalent = typeTalent,
      .idTalent = idTalent,
      .isUnlock = isUnlock});
}

void to_json(nlohmann::ordered_json& j, const TalentInfo& r) { recjson::FieldsToJson(j, r); }
void WriteJson(recjson::Writer& w, const TalentInfo& r) { recjson::WriteFields(w, r); }
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, TalentInfo& r) { recjson::ReadFields(rd, o, r); }
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, TalentInfo& r) {
  return recjson::ReadFields(rd, o, r);
}
