#include "state/records/TalentInfo.h"

#include "state/records/RecordJson.h"

std::shared_ptr<TalentInfo> TalentInfo::Create(int id, int typeTalent, int idTalent, int isUnlock) {
  auto r = std::make_shared<TalentInfo>();
  r->id = id;
  r->typeTalent = typeTalent;
  r->idTalent = idTalent;
  r->isUnlock = isUnlock;
  return r;
}

void to_json(nlohmann::ordered_json& j, const TalentInfo& r) {
  j = nlohmann::ordered_json::object();
  recjson::Write(j, "id", r.id);
  recjson::Write(j, "typeTalent", r.typeTalent);
  recjson::Write(j, "idTalent", r.idTalent);
  recjson::Write(j, "isUnlock", r.isUnlock);
}

void from_json(const nlohmann::ordered_json& j, TalentInfo& r) {
  recjson::RequireObject(j, "TalentInfo");
  recjson::Read(j, "id", r.id);
  recjson::Read(j, "typeTalent", r.typeTalent);
  recjson::Read(j, "idTalent", r.idTalent);
  recjson::Read(j, "isUnlock", r.isUnlock);
}

void WriteJson(recjson::Writer& w, const TalentInfo& r) {
  w.BeginObject();
  w.Field("id", r.id);
  w.Field("typeTalent", r.typeTalent);
  w.Field("idTalent", r.idTalent);
  w.Field("isUnlock", r.isUnlock);
  w.EndObject();
}

bool ReadMember(recjson::Reader& rd, std::string_view key, TalentInfo& r) {
  if (key == "id") {
    rd.Read("id", r.id);
    return true;
  }
  if (key == "typeTalent") {
    rd.Read("typeTalent", r.typeTalent);
    return true;
  }
  if (key == "idTalent") {
    rd.Read("idTalent", r.idTalent);
    return true;
  }
  if (key == "isUnlock") {
    rd.Read("isUnlock", r.isUnlock);
    return true;
  }
  return false;
}
