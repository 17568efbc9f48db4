#include "state/records/DragonInfo.h"

#include "state/records/RecordJson.h"

std::shared_ptr<DragonInfo> DragonInfo::Create(int id, int type, int star, int soul, int level, int exp, int isUnlock) {
  auto r = std::make_shared<DragonInfo>();
  r->id = id;
  r->type = type;
  r->star = star;
  r->soul = soul;
  r->level = level;
  r->exp = exp;
  r->isUnlock = isUnlock;
  return r;
}

void to_json(nlohmann::ordered_json& j, const DragonInfo& r) {
  j = nlohmann::ordered_json::object();
  recjson::Write(j, "id", r.id);
  recjson::Write(j, "type", r.type);
  recjson::Write(j, "star", r.star);
  recjson::Write(j, "soul", r.soul);
  recjson::Write(j, "level", r.level);
  recjson::Write(j, "exp", r.exp);
  recjson::Write(j, "isUnlock", r.isUnlock);
}

void from_json(const nlohmann::ordered_json& j, DragonInfo& r) {
  recjson::RequireObject(j, "DragonInfo");
  recjson::Read(j, "id", r.id);
  recjson::Read(j, "type", r.type);
  recjson::Read(j, "star", r.star);
  recjson::Read(j, "soul", r.soul);
  recjson::Read(j, "level", r.level);
  recjson::Read(j, "exp", r.exp);
  recjson::Read(j, "isUnlock", r.isUnlock);
}

void WriteJson(recjson::Writer& w, const DragonInfo& r) {
  w.BeginObject();
  w.Field("id", r.id);
  w.Field("type", r.type);
  w.Field("star", r.star);
  w.Field("soul", r.soul);
  w.Field("level", r.level);
  w.Field("exp", r.exp);
  w.Field("isUnlock", r.isUnlock);
  w.EndObject();
}

bool ReadMember(recjson::Reader& rd, std::string_view key, DragonInfo& r) {
  if (key == "id") {
    rd.Read("id", r.id);
    return true;
  }
  if (key == "type") {
    rd.Read("type", r.type);
    return true;
  }
  if (key == "star") {
    rd.Read("star", r.star);
    return true;
  }
  if (key == "soul") {
    rd.Read("soul", r.soul);
    return true;
  }
  if (key == "level") {
    rd.Read("level", r.level);
    return true;
  }
  if (key == "exp") {
    rd.Read("exp", r.exp);
    return true;
  }
  if (key == "isUnlock") {
    rd.Read("isUnlock", r.isUnlock);
    return true;
  }
  return false;
}
