#include "state/records/BattlePassInfo.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<BattlePassInfo> R, class V>
void VisitFields(R& r, V&& v) {
  v("unlockPremium", r.unlockPremium);
  v("levelBattle", r.levelBattle);
  v("expBattlePass", r.expBattlePass);
}

std::shared_ptr<BattlePassInfo> BattlePassInfo::Create(int unlockPremium, int levelBattle, int expBattlePass) {
  return std::make_shared<BattlePassInfo>(BattlePassInfo{
      .unlockPremium = unlockPremium,
      .levelBattle = levelBattle,
      .expBattlePass = expBattlePass});
}

void to_json(nlohmann::ordered_json& j, const BattlePassInfo& r) { recjson::FieldsToJson(j, r); }
void from_json(const nlohmann::ordered_json& j, BattlePassInfo& r) { recjson::FieldsFromJson(j, r); }
void WriteJson(recjson::Writer& w, const BattlePassInfo& r) { recjson::WriteFields(w, r); }
bool ReadMember(recjson::Reader& rd, std::string_view key, BattlePassInfo& r) { return recjson::ReadField(rd, key, r); }
