#include "state/records/BattlePassInfo.h"

#include "state/records/RecordJson.h"

std::shared_ptr<BattlePassInfo> BattlePassInfo::Create(int unlockPremium, int levelBattle, int expBattlePass) {
  auto r = std::make_shared<BattlePassInfo>();
  r->unlockPremium = unlockPremium;
  r->levelBattle = levelBattle;
  r->expBattlePass = expBattlePass;
  return r;
}

void to_json(nlohmann::ordered_json& j, const BattlePassInfo& r) {
  j = nlohmann::ordered_json::object();
  recjson::Write(j, "unlockPremium", r.unlockPremium);
  recjson::Write(j, "levelBattle", r.levelBattle);
  recjson::Write(j, "expBattlePass", r.expBattlePass);
}

void from_json(const nlohmann::ordered_json& j, BattlePassInfo& r) {
  recjson::RequireObject(j, "BattlePassInfo");
  recjson::Read(j, "unlockPremium", r.unlockPremium);
  recjson::Read(j, "levelBattle", r.levelBattle);
  recjson::Read(j, "expBattlePass", r.expBattlePass);
}

void WriteJson(recjson::Writer& w, const BattlePassInfo& r) {
  w.BeginObject();
  w.Field("unlockPremium", r.unlockPremium);
  w.Field("levelBattle", r.levelBattle);
  w.Field("expBattlePass", r.expBattlePass);
  w.EndObject();
}

bool ReadMember(recjson::Reader& rd, std::string_view key, BattlePassInfo& r) {
  if (key == "unlockPremium") {
    rd.Read("unlockPremium", r.unlockPremium);
    return true;
  }
  if (key == "levelBattle") {
    rd.Read("levelBattle", r.levelBattle);
    return true;
  }
  if (key == "expBattlePass") {
    rd.Read("expBattlePass", r.expBattlePass);
    return true;
  }
  return false;
}
