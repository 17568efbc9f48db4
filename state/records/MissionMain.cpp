#include "state/records/MissionMain.h"

#include "state/records/RecordJson.h"

std::shared_ptr<MissionMain> MissionMain::Create(int idMission, int starMission, int progress, int receive) {
  auto r = std::make_shared<MissionMain>();
  r->idMission = idMission;
  r->starMission = starMission;
  r->progress = progress;
  r->receive = receive;
  return r;
}

void to_json(nlohmann::ordered_json& j, const MissionMain& r) {
  j = nlohmann::ordered_json::object();
  recjson::Write(j, "idMission", r.idMission);
  recjson::Write(j, "starMission", r.starMission);
  recjson::Write(j, "progress", r.progress);
  recjson::Write(j, "receive", r.receive);
}

void from_json(const nlohmann::ordered_json& j, MissionMain& r) {
  recjson::RequireObject(j, "MissionMain");
  recjson::Read(j, "idMission", r.idMission);
  recjson::Read(j, "starMission", r.starMission);
  recjson::Read(j, "progress", r.progress);
  recjson::Read(j, "receive", r.receive);
}

void WriteJson(recjson::Writer& w, const MissionMain& r) {
  w.BeginObject();
  w.Field("idMission", r.idMission);
  w.Field("starMission", r.starMission);
  w.Field("progress", r.progress);
  w.Field("receive", r.receive);
  w.EndObject();
}

bool ReadMember(recjson::Reader& rd, std::string_view key, MissionMain& r) {
  if (key == "idMission") {
    rd.Read("idMission", r.idMission);
    return true;
  }
  if (key == "starMission") {
    rd.Read("starMission", r.starMission);
    return true;
  }
  if (key == "progress") {
    rd.Read("progress", r.progress);
    return true;
  }
  if (key == "receive") {
    rd.Read("receive", r.receive);
    return true;
  }
  return false;
}
