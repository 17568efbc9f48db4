#include "state/records/VipInfo.h"

#include "state/records/RecordJson.h"

std::shared_ptr<VipInfo> VipInfo::Create(int levelVIP, int pointVIP, int rewardDailyVIP,
                                         std::vector<int> rewardInstantVIP) {
  auto r = std::make_shared<VipInfo>();
  r->levelVIP = levelVIP;
  r->pointVIP = pointVIP;
  r->rewardDailyVIP = rewardDailyVIP;
  r->rewardInstantVIP = std::move(rewardInstantVIP);
  return r;
}

void to_json(nlohmann::ordered_json& j, const VipInfo& r) {
  j = nlohmann::ordered_json::object();
  recjson::Write(j, "levelVIP", r.levelVIP);
  recjson::Write(j, "pointVIP", r.pointVIP);
  recjson::Write(j, "rewardDailyVIP", r.rewardDailyVIP);
  recjson::Write(j, "rewardInstantVIP", r.rewardInstantVIP);
}

void from_json(const nlohmann::ordered_json& j, VipInfo& r) {
  recjson::RequireObject(j, "VipInfo");
  recjson::Read(j, "levelVIP", r.levelVIP);
  recjson::Read(j, "pointVIP", r.pointVIP);
  recjson::Read(j, "rewardDailyVIP", r.rewardDailyVIP);
  recjson::Read(j, "rewardInstantVIP", r.rewardInstantVIP);
}

void WriteJson(recjson::Writer& w, const VipInfo& r) {
  w.BeginObject();
  w.Field("levelVIP", r.levelVIP);
  w.Field("pointVIP", r.pointVIP);
  w.Field("rewardDailyVIP", r.rewardDailyVIP);
  w.Field("rewardInstantVIP", r.rewardInstantVIP);
  w.EndObject();
}

bool ReadMember(recjson::Reader& rd, std::string_view key, VipInfo& r) {
  if (key == "levelVIP") {
    rd.Read("levelVIP", r.levelVIP);
    return true;
  }
  if (key == "pointVIP") {
    rd.Read("pointVIP", r.pointVIP);
    return true;
  }
  if (key == "rewardDailyVIP") {
    rd.Read("rewardDailyVIP", r.rewardDailyVIP);
    return true;
  }
  if (key == "rewardInstantVIP") {
    rd.Read("rewardInstantVIP", r.rewardInstantVIP);
    return true;
  }
  return false;
}
