#include "state/records/DragonStat.h"

#include "state/records/RecordJson.h"

std::shared_ptr<DragonStat> DragonStat::Create(int id, int type, int star, int attack, int hp, int attackspeed,
                                               int range, int iattack, int ihp) {
  auto r = std::make_shared<DragonStat>();
  r->id = id;
  r->type = type;
  r->star = star;
  r->attack = attack;
  r->hp = hp;
  r->attackspeed = attackspeed;
  r->range = range;
  r->iattack = iattack;
  r->ihp = ihp;
  return r;
}

void to_json(nlohmann::ordered_json& j, const DragonStat& r) {
  j = nlohmann::ordered_json::object();
  recjson::Write(j, "id", r.id);
  recjson::Write(j, "type", r.type);
  recjson::Write(j, "star", r.star);
  recjson::Write(j, "attack", r.attack);
  recjson::Write(j, "hp", r.hp);
  recjson::Write(j, "attackspeed", r.attackspeed);
  recjson::Write(j, "range", r.range);
  recjson::Write(j, "iattack", r.iattack);
  recjson::Write(j, "ihp", r.ihp);
}

void from_json(const nlohmann::ordered_json& j, DragonStat& r) {
  recjson::RequireObject(j, "DragonStat");
  recjson::Read(j, "id", r.id);
  recjson::Read(j, "type", r.type);
  recjson::Read(j, "star", r.star);
  recjson::Read(j, "attack", r.attack);
  recjson::Read(j, "hp", r.hp);
  recjson::Read(j, "attackspeed", r.attackspeed);
  recjson::Read(j, "range", r.range);
  recjson::Read(j, "iattack", r.iattack);
  recjson::Read(j, "ihp", r.ihp);
}

void WriteJson(recjson::Writer& w, const DragonStat& r) {
  w.BeginObject();
  w.Field("id", r.id);
  w.Field("type", r.type);
  w.Field("star", r.star);
  w.Field("attack", r.attack);
  w.Field("hp", r.hp);
  w.Field("attackspeed", r.attackspeed);
  w.Field("range", r.range);
  w.Field("iattack", r.iattack);
  w.Field("ihp", r.ihp);
  w.EndObject();
}

bool ReadMember(recjson::Reader& rd, std::string_view key, DragonStat& r) {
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
  if (key == "attack") {
    rd.Read("attack", r.attack);
    return true;
  }
  if (key == "hp") {
    rd.Read("hp", r.hp);
    return true;
  }
  if (key == "attackspeed") {
    rd.Read("attackspeed", r.attackspeed);
    return true;
  }
  if (key == "range") {
    rd.Read("range", r.range);
    return true;
  }
  if (key == "iattack") {
    rd.Read("iattack", r.iattack);
    return true;
  }
  if (key == "ihp") {
    rd.Read("ihp", r.ihp);
    return true;
  }
  return false;
}
