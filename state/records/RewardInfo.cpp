#include "state/records/RewardInfo.h"

#include "state/records/RecordJson.h"

std::shared_ptr<RewardInfo> RewardInfo::Create(int id, int collectNormal, int collectPremium) {
  auto r = std::make_shared<RewardInfo>();
  r->id = id;
  r->collectNormal = collectNormal;
  r->collectPremium = collectPremium;
  return r;
}

void to_json(nlohmann::ordered_json& j, const RewardInfo& r) {
  j = nlohmann::ordered_json::object();
  recjson::Write(j, "id", r.id);
  recjson::Write(j, "collectNormal", r.collectNormal);
  recjson::Write(j, "collectPremium", r.collectPremium);
}

void from_json(const nlohmann::ordered_json& j, RewardInfo& r) {
  recjson::RequireObject(j, "RewardInfo");
  recjson::Read(j, "id", r.id);
  recjson::Read(j, "collectNormal", r.collectNormal);
  recjson::Read(j, "collectPremium", r.collectPremium);
}

void WriteJson(recjson::Writer& w, const RewardInfo& r) {
  w.BeginObject();
  w.Field("id", r.id);
  w.Field("collectNormal", r.collectNormal);
  w.Field("collectPremium", r.collectPremium);
  w.EndObject();
}

bool ReadMember(recjson::Reader& rd, std::string_view key, RewardInfo& r) {
  if (key == "id") {
    rd.Read("id", r.id);
    return true;
  }
  if (key == "collectNormal") {
    rd.Read("collectNormal", r.collectNormal);
    return true;
  }
  if (key == "collectPremium") {
    rd.Read("collectPremium", r.collectPremium);
    return true;
  }
  return false;
}
