/*
 * Creates battle-pass records and converts them to and from JSON. The conversion functions hand
 * the record to the shared recjson helpers, and VisitFields supplies the field names and
 * references.
 */
#include "state/records/BattlePassInfo.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<BattlePassInfo> R, class V>
void VisitFields(R& r, V&& v) {
  // The quoted names are the JSON keys, so changing one changes the stored form as well.
  v("unlockPremium", r.unlockPremium);
  v("levelBattle", r.levelBattle);
  v("expBattlePass", r.expBattlePass);
}

std::shared_ptr<BattlePassInfo> BattlePassInfo::Create(int unlockPremium, int levelBattle, int expBattlePass) {
  // Designated initializers must keep the struct's declaration order to compile.
  return std::make_shared<BattlePassInfo>(BattlePassInfo{
      .unlockPremium = unlockPremium,
      .levelBattle = levelBattle,
      .expBattlePass = expBattlePass});
}

void to_json(nlohmann::ordered_json& j, const BattlePassInfo& r) { recjson::FieldsToJson(j, r); }
void WriteJson(recjson::Writer& w, const BattlePassInfo& r) { recjson::WriteFields(w, r); }
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, BattlePassInfo& r) { recjson::ReadFields(rd, o, r); }
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, BattlePassInfo& r) {
  // The helper's result is passed on unchanged to the caller.
  return recjson::ReadFields(rd, o, r);
}
