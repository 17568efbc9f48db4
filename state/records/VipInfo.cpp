/*
 * Builds the VIP state and converts it to JSON and back, with one field list behind both writers
 * and both readers.
 */
#include "state/records/VipInfo.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<VipInfo> R, class V>
void VisitFields(R& r, V&& v) {
  v("levelVIP", r.levelVIP);
  v("pointVIP", r.pointVIP);
  v("rewardDailyVIP", r.rewardDailyVIP);
  v("rewardInstantVIP", r.rewardInstantVIP);
}

std::shared_ptr<VipInfo> VipInfo::Create(int levelVIP, int pointVIP, int rewardDailyVIP,
                                         std::vector<int> rewardInstantVIP) {
  // The list passed in replaces the eight default zeros whatever its length. With {1, 0} only
  // levels 1 and 2 have an element, so code that indexes by level minus one needs a full-length
  // list from the caller.
  return std::make_shared<VipInfo>(VipInfo{
      .levelVIP = levelVIP,
      .pointVIP = pointVIP,
      .rewardDailyVIP = rewardDailyVIP,
      .rewardInstantVIP = std::move(rewardInstantVIP)});
}

void to_json(nlohmann::ordered_json& j, const VipInfo& r) { recjson::FieldsToJson(j, r); }
void WriteJson(recjson::Writer& w, const VipInfo& r) { recjson::WriteFields(w, r); }
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, VipInfo& r) { recjson::ReadFields(rd, o, r); }
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, VipInfo& r) {
  return recjson::ReadFields(rd, o, r);
}
