#include "state/records/FestivalInfo.h"

#include "state/records/RecordJson.h"

std::shared_ptr<FestivalInfo> FestivalInfo::Create(int isUnlock, int collectPub, int collectSummon, int collectShop) {
  auto r = std::make_shared<FestivalInfo>();
  r->isUnlock = isUnlock;
  r->collectPub = collectPub;
  r->collectSummon = collectSummon;
  r->collectShop = collectShop;
  return r;
}

void to_json(nlohmann::ordered_json& j, const FestivalInfo& r) {
  j = nlohmann::ordered_json::object();
  recjson::Write(j, "isUnlock", r.isUnlock);
  recjson::Write(j, "collectPub", r.collectPub);
  recjson::Write(j, "collectSummon", r.collectSummon);
  recjson::Write(j, "collectShop", r.collectShop);
}

void from_json(const nlohmann::ordered_json& j, FestivalInfo& r) {
  recjson::RequireObject(j, "FestivalInfo");
  recjson::Read(j, "isUnlock", r.isUnlock);
  recjson::Read(j, "collectPub", r.collectPub);
  recjson::Read(j, "collectSummon", r.collectSummon);
  recjson::Read(j, "collectShop", r.collectShop);
}

void WriteJson(recjson::Writer& w, const FestivalInfo& r) {
  w.BeginObject();
  w.Field("isUnlock", r.isUnlock);
  w.Field("collectPub", r.collectPub);
  w.Field("collectSummon", r.collectSummon);
  w.Field("collectShop", r.collectShop);
  w.EndObject();
}

bool ReadMember(recjson::Reader& rd, std::string_view key, FestivalInfo& r) {
  if (key == "isUnlock") {
    rd.Read("isUnlock", r.isUnlock);
    return true;
  }
  if (key == "collectPub") {
    rd.Read("collectPub", r.collectPub);
    return true;
  }
  if (key == "collectSummon") {
    rd.Read("collectSummon", r.collectSummon);
    return true;
  }
  if (key == "collectShop") {
    rd.Read("collectShop", r.collectShop);
    return true;
  }
  return false;
}
