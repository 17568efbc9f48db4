#include "state/records/HeroInfo.h"

#include "state/records/RecordJson.h"

std::shared_ptr<HeroInfo> HeroInfo::Create(int id, int typeClass, int typeInClass, int tier, int star, int level,
                                           int soul, int isUnlock, std::vector<int> levelSkill) {
  auto r = std::make_shared<HeroInfo>();
  r->id = id;
  r->typeClass = typeClass;
  r->typeInClass = typeInClass;
  r->tier = tier;
  r->star = star;
  r->level = level;
  r->soul = soul;
  r->isUnlock = isUnlock;
  r->levelSkill = std::move(levelSkill);
  return r;
}

void to_json(nlohmann::ordered_json& j, const HeroInfo& r) {
  j = nlohmann::ordered_json::object();
  recjson::Write(j, "id", r.id);
  recjson::Write(j, "typeClass", r.typeClass);
  recjson::Write(j, "typeInClass", r.typeInClass);
  recjson::Write(j, "tier", r.tier);
  recjson::Write(j, "star", r.star);
  recjson::Write(j, "level", r.level);
  recjson::Write(j, "soul", r.soul);
  recjson::Write(j, "isUnlock", r.isUnlock);
  recjson::Write(j, "levelSkill", r.levelSkill);
}

void from_json(const nlohmann::ordered_json& j, HeroInfo& r) {
  recjson::RequireObject(j, "HeroInfo");
  recjson::Read(j, "id", r.id);
  recjson::Read(j, "typeClass", r.typeClass);
  recjson::Read(j, "typeInClass", r.typeInClass);
  recjson::Read(j, "tier", r.tier);
  recjson::Read(j, "star", r.star);
  recjson::Read(j, "level", r.level);
  recjson::Read(j, "soul", r.soul);
  recjson::Read(j, "isUnlock", r.isUnlock);
  recjson::Read(j, "levelSkill", r.levelSkill);
}

void WriteJson(recjson::Writer& w, const HeroInfo& r) {
  w.BeginObject();
  w.Field("id", r.id);
  w.Field("typeClass", r.typeClass);
  w.Field("typeInClass", r.typeInClass);
  w.Field("tier", r.tier);
  w.Field("star", r.star);
  w.Field("level", r.level);
  w.Field("soul", r.soul);
  w.Field("isUnlock", r.isUnlock);
  w.Field("levelSkill", r.levelSkill);
  w.EndObject();
}

bool ReadMember(recjson::Reader& rd, std::string_view key, HeroInfo& r) {
  if (key == "id") {
    rd.Read("id", r.id);
    return true;
  }
  if (key == "typeClass") {
    rd.Read("typeClass", r.typeClass);
    return true;
  }
  if (key == "typeInClass") {
    rd.Read("typeInClass", r.typeInClass);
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
  if (key == "level") {
    rd.Read("level", r.level);
    return true;
  }
  if (key == "soul") {
    rd.Read("soul", r.soul);
    return true;
  }
  if (key == "isUnlock") {
    rd.Read("isUnlock", r.isUnlock);
    return true;
  }
  if (key == "levelSkill") {
    rd.Read("levelSkill", r.levelSkill);
    return true;
  }
  return false;
}
