#include "state/records/HeroSkill.h"

#include "state/records/RecordJson.h"

std::shared_ptr<HeroSkill> HeroSkill::Create(int id, int typeclass, int typeinclass, int idskill, float statlevel0,
                                             float statlevel1, float statlevel2, float statlevel3, float statlevel4,
                                             float statlevel5, float statlevel6, float statlevel7, float statlevel8,
                                             float statlevel9, float statlevel10) {
  auto r = std::make_shared<HeroSkill>();
  r->id = id;
  r->typeclass = typeclass;
  r->typeinclass = typeinclass;
  r->idskill = idskill;
  r->statlevel0 = statlevel0;
  r->statlevel1 = statlevel1;
  r->statlevel2 = statlevel2;
  r->statlevel3 = statlevel3;
  r->statlevel4 = statlevel4;
  r->statlevel5 = statlevel5;
  r->statlevel6 = statlevel6;
  r->statlevel7 = statlevel7;
  r->statlevel8 = statlevel8;
  r->statlevel9 = statlevel9;
  r->statlevel10 = statlevel10;
  return r;
}

void to_json(nlohmann::ordered_json& j, const HeroSkill& r) {
  j = nlohmann::ordered_json::object();
  recjson::Write(j, "id", r.id);
  recjson::Write(j, "typeclass", r.typeclass);
  recjson::Write(j, "typeinclass", r.typeinclass);
  recjson::Write(j, "idskill", r.idskill);
  recjson::Write(j, "statlevel0", r.statlevel0);
  recjson::Write(j, "statlevel1", r.statlevel1);
  recjson::Write(j, "statlevel2", r.statlevel2);
  recjson::Write(j, "statlevel3", r.statlevel3);
  recjson::Write(j, "statlevel4", r.statlevel4);
  recjson::Write(j, "statlevel5", r.statlevel5);
  recjson::Write(j, "statlevel6", r.statlevel6);
  recjson::Write(j, "statlevel7", r.statlevel7);
  recjson::Write(j, "statlevel8", r.statlevel8);
  recjson::Write(j, "statlevel9", r.statlevel9);
  recjson::Write(j, "statlevel10", r.statlevel10);
}

void from_json(const nlohmann::ordered_json& j, HeroSkill& r) {
  recjson::RequireObject(j, "HeroSkill");
  recjson::Read(j, "id", r.id);
  recjson::Read(j, "typeclass", r.typeclass);
  recjson::Read(j, "typeinclass", r.typeinclass);
  recjson::Read(j, "idskill", r.idskill);
  recjson::Read(j, "statlevel0", r.statlevel0);
  recjson::Read(j, "statlevel1", r.statlevel1);
  recjson::Read(j, "statlevel2", r.statlevel2);
  recjson::Read(j, "statlevel3", r.statlevel3);
  recjson::Read(j, "statlevel4", r.statlevel4);
  recjson::Read(j, "statlevel5", r.statlevel5);
  recjson::Read(j, "statlevel6", r.statlevel6);
  recjson::Read(j, "statlevel7", r.statlevel7);
  recjson::Read(j, "statlevel8", r.statlevel8);
  recjson::Read(j, "statlevel9", r.statlevel9);
  recjson::Read(j, "statlevel10", r.statlevel10);
}

void WriteJson(recjson::Writer& w, const HeroSkill& r) {
  w.BeginObject();
  w.Field("id", r.id);
  w.Field("typeclass", r.typeclass);
  w.Field("typeinclass", r.typeinclass);
  w.Field("idskill", r.idskill);
  w.Field("statlevel0", r.statlevel0);
  w.Field("statlevel1", r.statlevel1);
  w.Field("statlevel2", r.statlevel2);
  w.Field("statlevel3", r.statlevel3);
  w.Field("statlevel4", r.statlevel4);
  w.Field("statlevel5", r.statlevel5);
  w.Field("statlevel6", r.statlevel6);
  w.Field("statlevel7", r.statlevel7);
  w.Field("statlevel8", r.statlevel8);
  w.Field("statlevel9", r.statlevel9);
  w.Field("statlevel10", r.statlevel10);
  w.EndObject();
}

bool ReadMember(recjson::Reader& rd, std::string_view key, HeroSkill& r) {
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
  if (key == "idskill") {
    rd.Read("idskill", r.idskill);
    return true;
  }
  if (key == "statlevel0") {
    rd.Read("statlevel0", r.statlevel0);
    return true;
  }
  if (key == "statlevel1") {
    rd.Read("statlevel1", r.statlevel1);
    return true;
  }
  if (key == "statlevel2") {
    rd.Read("statlevel2", r.statlevel2);
    return true;
  }
  if (key == "statlevel3") {
    rd.Read("statlevel3", r.statlevel3);
    return true;
  }
  if (key == "statlevel4") {
    rd.Read("statlevel4", r.statlevel4);
    return true;
  }
  if (key == "statlevel5") {
    rd.Read("statlevel5", r.statlevel5);
    return true;
  }
  if (key == "statlevel6") {
    rd.Read("statlevel6", r.statlevel6);
    return true;
  }
  if (key == "statlevel7") {
    rd.Read("statlevel7", r.statlevel7);
    return true;
  }
  if (key == "statlevel8") {
    rd.Read("statlevel8", r.statlevel8);
    return true;
  }
  if (key == "statlevel9") {
    rd.Read("statlevel9", r.statlevel9);
    return true;
  }
  if (key == "statlevel10") {
    rd.Read("statlevel10", r.statlevel10);
    return true;
  }
  return false;
}
