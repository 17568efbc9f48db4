/*
 * Creates the festival state and moves it between memory and JSON, with one shared field list
 * behind both the writers and the readers.
 */
#include "state/records/FestivalInfo.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<FestivalInfo> R, class V>
void VisitFields(R& r, V&& v) {
  // The flag is an int, so V receives a number such as 0 or 1, not a bool; changing the type could
  // change the JSON form.
  v("isUnlock", r.isUnlock);
  v("collectPub", r.collectPub);
  v("collectSummon", r.collectSummon);
  v("collectShop", r.collectShop);
}

std::shared_ptr<FestivalInfo> FestivalInfo::Create(int isUnlock, int collectPub, int collectSummon, int collectShop) {
  // A field left out of this list would still compile and keep its default 0, so a newly added
  // flag would be lost without an error.
  return std::make_shared<FestivalInfo>(FestivalInfo{
      .isUnlock = isUnlock,
      .collectPub = collectPub,
      .collectSummon = collectSummon,
      .collectShop = collectShop});
}

void to_json(nlohmann::ordered_json& j, const FestivalInfo& r) { recjson::FieldsToJson(j, r); }
void WriteJson(recjson::Writer& w, const FestivalInfo& r) { recjson::WriteFields(w, r); }
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, FestivalInfo& r) { recjson::ReadFields(rd, o, r); }
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, FestivalInfo& r) {
  return recjson::ReadFields(rd, o, r);
}
