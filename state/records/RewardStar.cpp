/*
 * Builds the star-chest record of one world map and converts it to JSON and back, with the shared
 * field helpers doing the work for both writers and both readers.
 */
#include "state/records/RewardStar.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<RewardStar> R, class V>
void VisitFields(R& r, V&& v) {
  v("id", r.id);
  v("bonusEasy", r.bonusEasy);
  v("bonusHard", r.bonusHard);
  v("bonusHell", r.bonusHell);
}

std::shared_ptr<RewardStar> RewardStar::Create(int id, std::vector<int> bonusEasy, std::vector<int> bonusHard,
                                               std::vector<int> bonusHell) {
  // Each list keeps the length it arrives with. An empty bonusEasy stays empty, because the three
  // zeros in the struct apply only when a field gets no initializer.
  return std::make_shared<RewardStar>(RewardStar{
      .id = id,
      .bonusEasy = std::move(bonusEasy),
      .bonusHard = std::move(bonusHard),
      .bonusHell = std::move(bonusHell)});
}

void to_json(nlohmann::ordered_json& j, const RewardStar& r) { recjson::FieldsToJson(j, r); }
void WriteJson(recjson::Writer& w, const RewardStar& r) { recjson::WriteFields(w, r); }
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, RewardStar& r) { recjson::ReadFields(rd, o, r); }
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, RewardStar& r) {
  return recjson::ReadFields(rd, o, r);
}
