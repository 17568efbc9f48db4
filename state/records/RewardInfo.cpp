/*
 * Converts the taken flags of one battle-pass level to JSON and back. One field list serves the
 * record, and both writers and both readers pass it on to the shared field helpers.
 */
#include "state/records/RewardInfo.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<RewardInfo> R, class V>
void VisitFields(R& r, V&& v) {
  v("id", r.id);
  v("collectNormal", r.collectNormal);
  v("collectPremium", r.collectPremium);
}

std::shared_ptr<RewardInfo> RewardInfo::Create(int id, int collectNormal, int collectPremium) {
  // The values are stored as given: Create(3, 1, 0) yields id 3, collectNormal 1 and
  // collectPremium 0.
  return std::make_shared<RewardInfo>(RewardInfo{
      .id = id,
      .collectNormal = collectNormal,
      .collectPremium = collectPremium});
}

void to_json(nlohmann::ordered_json& j, const RewardInfo& r) { recjson::FieldsToJson(j, r); }
void WriteJson(recjson::Writer& w, const RewardInfo& r) { recjson::WriteFields(w, r); }
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, RewardInfo& r) { recjson::ReadFields(rd, o, r); }
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, RewardInfo& r) {
  return recjson::ReadFields(rd, o, r);
}
