/*
 * Builds one row of the stage table and converts it to JSON and back through a single field list
 * and the shared field helpers.
 */
#include "state/records/StageInfo.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<StageInfo> R, class V>
void VisitFields(R& r, V&& v) {
  v("id", r.id);
  v("way", r.way);
  v("wave", r.wave);
  v("gold", r.gold);
  v("extension", r.extension);
}

std::shared_ptr<StageInfo> StageInfo::Create(int id, int way, int wave, int gold, int extension) {
  return std::make_shared<StageInfo>(StageInfo{
      .id = id,
      .way = way,
      .wave = wave,
      .gold = gold,
      .extension = extension});
}

void to_json(nlohmann::ordered_json& j, const StageInfo& r) { recjson::FieldsToJson(j, r); }
void WriteJson(recjson::Writer& w, const StageInfo& r) { recjson::WriteFields(w, r); }
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, StageInfo& r) { recjson::ReadFields(rd, o, r); }
// The result of the field helper goes back to the caller unchanged, while the DOM overload above
// returns nothing, so only this form reports an outcome by its return value.
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, StageInfo& r) {
  return recjson::ReadFields(rd, o, r);
}
