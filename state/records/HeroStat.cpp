#include "state/records/HeroStat.h"

#include "state/records/RecordJson.h"

std::shared_ptr<HeroStat> HeroStat::Create(int id, int typeclass, int typeinclass, int tier, int star, int attack,
                                           int hp, int armor, int attackspeed, int range, int crit, int critdamage,
                                           int reducedamage, int iattack, int ihp, int classmaterial) {
  auto r = std::make_shared<HeroStat>();
  r->id = id;
  r->typeclass = typeclass;
  r->typeinclass = typeinclass;
  r->tier = tier;
  r->star = star;
  r->attack = attack;
  r->hp = hp;
  r->armor = armor;
  r->attackspeed = attackspeed;
  r->range = range;
  r->crit = crit;
  r->critdamage = critdamage;
  r->reducedamage = reducedamage;
  r->iattack = iattack;
  r->ihp = ihp;
  r->classmaterial = classmaterial;
  return r;
}

void to_json(nlohmann::ordered_json& j, const HeroStat& r) {
  j = nlohmann::ordered_json::object();
  recjson::Write(j, "id", r.id);
  recjson::Write(j, "typeclass", r.typeclass);
  recjson::Write(j, "typeinclass", r.typeinclass);
  recjson::Write(j, "tier", r.tier);
  recjson::Write(j, "star", r.star);
  recjson::Write(j, "attack", r.attack);
  recjson::Write(j, "hp", r.hp);
  recjson::Write(j, "armor", r.armor);
  recjson::Write(j, "attackspeed", r.attackspeed);
  recjson::Write(j, "range", r.range);
  recjson::Write(j, "crit", r.crit);
  recjson::Write(j, "critdamage", r.critdamage);
  recjson::Write(j, "reducedamage", r.reducedamage);
  recjson::Write(j, "iattack", r.iattack);
  recjson::Write(j, "ihp", r.ihp);
  recjson::Write(j, "classmaterial", r.classmaterial);
}

void from_json(const nlohmann::ordered_json& j, HeroStat& r) {
  recjson::RequireObject(j, "HeroStat");
  recjson::Read(j, "id", r.id);
  recjson::Read(j, "typeclass", r.typeclass);
  recjson::Read(j, "typeinclass", r.typeinclass);
  recjson::Read(j, "tier", r.tier);
  recjson::Read(j, "star", r.star);
  recjson::Read(j, "attack", r.attack);
  recjson::Read(j, "hp", r.hp);
  recjson::Read(j, "armor", r.armor);
  recjson::Read(j, "attackspeed", r.attackspeed);
  recjson::Read(j, "range", r.range);
  recjson::Read(j, "crit", r.crit);
  recjson::Read(j, "critdamage", r.critdamage);
  recjson::Read(j, "reducedamage", r.reducedamage);
  recjson::Read(j, "iattack", r.iattack);
  recjson::Read(j, "ihp", r.ihp);
  recjson::Read(j, "classmaterial", r.classmaterial);
}

void WriteJson(recjson::Writer& w, const HeroStat& r) {
  w.BeginObject();
  w.Field("id", r.id);
  w.Field("typeclass", r.typeclass);
  w.Field("typeinclass", r.typeinclass);
  w.Field("tier", r.tier);
  w.Field("star", r.star);
  w.Field("attack", r.attack);
  w.Field("hp", r.hp);
  w.Field("armor", r.armor);
  w.Field("attackspeed", r.attackspeed);
  w.Field("range", r.range);
  w.Field("crit", r.crit);
  w.Field("critdamage", r.critdamage);
  w.Field("reducedamage", r.reducedamage);
  w.Field("iattack", r.iattack);
  w.Field("ihp", r.ihp);
  w.Field("classmaterial", r.classmaterial);
  w.EndObject();
}

bool ReadMember(recjson::Reader& rd, std::string_view key, HeroStat& r) {
  if (key == "id") {
    rd.Read("id", r.id);
    return true;
  }
  if (key == "typeclass") {
    rd.Read("typeclass", r.typeclass);
    return true;
  }
  if (key == "typeinclass") {
    rd.Read("typeinclass", r.typeinclass);
    return true;
  }
  if (key == "tier") {
    rd.Read("tier", r.tier);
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
  if (key == "armor") {
    rd.Read("armor", r.armor);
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
  if (key == "crit") {
    rd.Read("crit", r.crit);
    return true;
  }
  if (key == "critdamage") {
    rd.Read("critdamage", r.critdamage);
    return true;
  }
  if (key == "reducedamage") {
    rd.Read("reducedamage", r.reducedamage);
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
  if (key == "classmaterial") {
    rd.Read("classmaterial", r.classmaterial);
    return true;
  }
  return false;
}
