#include "state/records/StageInfo.h"

#include "state/records/RecordJson.h"

std::shared_ptr<StageInfo> StageInfo::Create(int id, int way, int wave, int gold, int extension) {
  auto r = std::make_shared<StageInfo>();
  r->id = id;
  r->way = way;
  r->wave = wave;
  r->gold = gold;
  r->extension = extension;
  return r;
}

void to_json(nlohmann::ordered_json& j, const StageInfo& r) {
  j = nlohmann::ordered_json::object();
  recjson::Write(j, "id", r.id);
  recjson::Write(j, "way", r.way);
  recjson::Write(j, "wave", r.wave);
  recjson::Write(j, "gold", r.gold);
  recjson::Write(j, "extension", r.extension);
}

void from_json(const nlohmann::ordered_json& j, StageInfo& r) {
  recjson::RequireObject(j, "StageInfo");
  recjson::Read(j, "id", r.id);
  recjson::Read(j, "way", r.way);
  recjson::Read(j, "wave", r.wave);
  recjson::Read(j, "gold", r.gold);
  recjson::Read(j, "extension", r.extension);
}

void WriteJson(recjson::Writer& w, const StageInfo& r) {
  w.BeginObject();
  w.Field("id", r.id);
  w.Field("way", r.way);
  w.Field("wave", r.wave);
  w.Field("gold", r.gold);
  w.Field("extension", r.extension);
  w.EndObject();
}

bool ReadMember(recjson::Reader& rd, std::string_view key, StageInfo& r) {
  if (key == "id") {
    rd.Read("id", r.id);
    return true;
  }
  if (key == "way") {
    rd.Read("way", r.way);
    return true;
  }
  if (key == "wave") {
    rd.Read("wave", r.wave);
    return true;
  }
  if (key == "gold") {
    rd.Read("gold", r.gold);
    return true;
  }
  if (key == "extension") {
    rd.Read("extension", r.extension);
    return true;
  }
  return false;
}
