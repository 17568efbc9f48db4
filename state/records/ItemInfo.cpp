#include "state/records/ItemInfo.h"

#include "state/records/RecordJson.h"

std::shared_ptr<ItemInfo> ItemInfo::Create(int id, int type, int classInType, int levelID, int required,
                                           std::string nameImage, float strength, float agile, float intelligent,
                                           float hp, float attack, float armor, float range, float dodge, float crit,
                                           float critdamage, float attackspeed, float strengthSub, float agileSub,
                                           float intelligentSub, float hpSub, float attackSub, float armorSub,
                                           float critSub) {
  auto r = std::make_shared<ItemInfo>();
  r->id = id;
  r->type = type;
  r->classInType = classInType;
  r->levelID = levelID;
  r->required = required;
  r->nameImage = std::move(nameImage);
  r->strength = strength;
  r->agile = agile;
  r->intelligent = intelligent;
  r->hp = hp;
  r->attack = attack;
  r->armor = armor;
  r->range = range;
  r->dodge = dodge;
  r->crit = crit;
  r->critdamage = critdamage;
  r->attackspeed = attackspeed;
  r->strengthSub = strengthSub;
  r->agileSub = agileSub;
  r->intelligentSub = intelligentSub;
  r->hpSub = hpSub;
  r->attackSub = attackSub;
  r->armorSub = armorSub;
  r->critSub = critSub;
  return r;
}

void to_json(nlohmann::ordered_json& j, const ItemInfo& r) {
  j = nlohmann::ordered_json::object();
  recjson::Write(j, "id", r.id);
  recjson::Write(j, "type", r.type);
  recjson::Write(j, "classInType", r.classInType);
  recjson::Write(j, "levelID", r.levelID);
  recjson::Write(j, "required", r.required);
  recjson::Write(j, "nameImage", r.nameImage);
  recjson::Write(j, "strength", r.strength);
  recjson::Write(j, "agile", r.agile);
  recjson::Write(j, "intelligent", r.intelligent);
  recjson::Write(j, "hp", r.hp);
  recjson::Write(j, "attack", r.attack);
  recjson::Write(j, "armor", r.armor);
  recjson::Write(j, "range", r.range);
  recjson::Write(j, "dodge", r.dodge);
  recjson::Write(j, "crit", r.crit);
  recjson::Write(j, "critdamage", r.critdamage);
  recjson::Write(j, "attackspeed", r.attackspeed);
  recjson::Write(j, "strengthSub", r.strengthSub);
  recjson::Write(j, "agileSub", r.agileSub);
  recjson::Write(j, "intelligentSub", r.intelligentSub);
  recjson::Write(j, "hpSub", r.hpSub);
  recjson::Write(j, "attackSub", r.attackSub);
  recjson::Write(j, "armorSub", r.armorSub);
  recjson::Write(j, "critSub", r.critSub);
}

void from_json(const nlohmann::ordered_json& j, ItemInfo& r) {
  recjson::RequireObject(j, "ItemInfo");
  recjson::Read(j, "id", r.id);
  recjson::Read(j, "type", r.type);
  recjson::Read(j, "classInType", r.classInType);
  recjson::Read(j, "levelID", r.levelID);
  recjson::Read(j, "required", r.required);
  recjson::Read(j, "nameImage", r.nameImage);
  recjson::Read(j, "strength", r.strength);
  recjson::Read(j, "agile", r.agile);
  recjson::Read(j, "intelligent", r.intelligent);
  recjson::Read(j, "hp", r.hp);
  recjson::Read(j, "attack", r.attack);
  recjson::Read(j, "armor", r.armor);
  recjson::Read(j, "range", r.range);
  recjson::Read(j, "dodge", r.dodge);
  recjson::Read(j, "crit", r.crit);
  recjson::Read(j, "critdamage", r.critdamage);
  recjson::Read(j, "attackspeed", r.attackspeed);
  recjson::Read(j, "strengthSub", r.strengthSub);
  recjson::Read(j, "agileSub", r.agileSub);
  recjson::Read(j, "intelligentSub", r.intelligentSub);
  recjson::Read(j, "hpSub", r.hpSub);
  recjson::Read(j, "attackSub", r.attackSub);
  recjson::Read(j, "armorSub", r.armorSub);
  recjson::Read(j, "critSub", r.critSub);
}

void WriteJson(recjson::Writer& w, const ItemInfo& r) {
  w.BeginObject();
  w.Field("id", r.id);
  w.Field("type", r.type);
  w.Field("classInType", r.classInType);
  w.Field("levelID", r.levelID);
  w.Field("required", r.required);
  w.Field("nameImage", r.nameImage);
  w.Field("strength", r.strength);
  w.Field("agile", r.agile);
  w.Field("intelligent", r.intelligent);
  w.Field("hp", r.hp);
  w.Field("attack", r.attack);
  w.Field("armor", r.armor);
  w.Field("range", r.range);
  w.Field("dodge", r.dodge);
  w.Field("crit", r.crit);
  w.Field("critdamage", r.critdamage);
  w.Field("attackspeed", r.attackspeed);
  w.Field("strengthSub", r.strengthSub);
  w.Field("agileSub", r.agileSub);
  w.Field("intelligentSub", r.intelligentSub);
  w.Field("hpSub", r.hpSub);
  w.Field("attackSub", r.attackSub);
  w.Field("armorSub", r.armorSub);
  w.Field("critSub", r.critSub);
  w.EndObject();
}

bool ReadMember(recjson::Reader& rd, std::string_view key, ItemInfo& r) {
  if (key == "id") {
    rd.Read("id", r.id);
    return true;
  }
  if (key == "type") {
    rd.Read("type", r.type);
    return true;
  }
  if (key == "classInType") {
    rd.Read("classInType", r.classInType);
    return true;
  }
  if (key == "levelID") {
    rd.Read("levelID", r.levelID);
    return true;
  }
  if (key == "required") {
    rd.Read("required", r.required);
    return true;
  }
  if (key == "nameImage") {
    rd.Read("nameImage", r.nameImage);
    return true;
  }
  if (key == "strength") {
    rd.Read("strength", r.strength);
    return true;
  }
  if (key == "agile") {
    rd.Read("agile", r.agile);
    return true;
  }
  if (key == "intelligent") {
    rd.Read("intelligent", r.intelligent);
    return true;
  }
  if (key == "hp") {
    rd.Read("hp", r.hp);
    return true;
  }
  if (key == "attack") {
    rd.Read("attack", r.attack);
    return true;
  }
  if (key == "armor") {
    rd.Read("armor", r.armor);
    return true;
  }
  if (key == "range") {
    rd.Read("range", r.range);
    return true;
  }
  if (key == "dodge") {
    rd.Read("dodge", r.dodge);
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
  if (key == "attackspeed") {
    rd.Read("attackspeed", r.attackspeed);
    return true;
  }
  if (key == "strengthSub") {
    rd.Read("strengthSub", r.strengthSub);
    return true;
  }
  if (key == "agileSub") {
    rd.Read("agileSub", r.agileSub);
    return true;
  }
  if (key == "intelligentSub") {
    rd.Read("intelligentSub", r.intelligentSub);
    return true;
  }
  if (key == "hpSub") {
    rd.Read("hpSub", r.hpSub);
    return true;
  }
  if (key == "attackSub") {
    rd.Read("attackSub", r.attackSub);
    return true;
  }
  if (key == "armorSub") {
    rd.Read("armorSub", r.armorSub);
    return true;
  }
  if (key == "critSub") {
    rd.Read("critSub", r.critSub);
    return true;
  }
  return false;
}
