#include "state/records/ItemController.h"

#include "state/records/RecordJson.h"

std::shared_ptr<ItemController> ItemController::Create(int id, int type, int classInType, int levelID, int colour,
                                                       int typeClassHero, int typeInClassHero, int posList,
                                                       std::string nameImage, int idSubStat, int idSubStat2,
                                                       int idSubStat3, int levelAwake) {
  auto r = std::make_shared<ItemController>();
  r->id = id;
  r->type = type;
  r->classInType = classInType;
  r->levelID = levelID;
  r->colour = colour;
  r->typeClassHero = typeClassHero;
  r->typeInClassHero = typeInClassHero;
  r->posList = posList;
  r->nameImage = std::move(nameImage);
  r->idSubStat = idSubStat;
  r->idSubStat2 = idSubStat2;
  r->idSubStat3 = idSubStat3;
  r->levelAwake = levelAwake;
  return r;
}

void to_json(nlohmann::ordered_json& j, const ItemController& r) {
  j = nlohmann::ordered_json::object();
  recjson::Write(j, "id", r.id);
  recjson::Write(j, "type", r.type);
  recjson::Write(j, "classInType", r.classInType);
  recjson::Write(j, "levelID", r.levelID);
  recjson::Write(j, "colour", r.colour);
  recjson::Write(j, "typeClassHero", r.typeClassHero);
  recjson::Write(j, "typeInClassHero", r.typeInClassHero);
  recjson::Write(j, "posList", r.posList);
  recjson::Write(j, "nameImage", r.nameImage);
  recjson::Write(j, "idSubStat", r.idSubStat);
  recjson::Write(j, "idSubStat2", r.idSubStat2);
  recjson::Write(j, "idSubStat3", r.idSubStat3);
  recjson::Write(j, "levelAwake", r.levelAwake);
}

void from_json(const nlohmann::ordered_json& j, ItemController& r) {
  recjson::RequireObject(j, "ItemController");
  recjson::Read(j, "id", r.id);
  recjson::Read(j, "type", r.type);
  recjson::Read(j, "classInType", r.classInType);
  recjson::Read(j, "levelID", r.levelID);
  recjson::Read(j, "colour", r.colour);
  recjson::Read(j, "typeClassHero", r.typeClassHero);
  recjson::Read(j, "typeInClassHero", r.typeInClassHero);
  recjson::Read(j, "posList", r.posList);
  recjson::Read(j, "nameImage", r.nameImage);
  recjson::Read(j, "idSubStat", r.idSubStat);
  recjson::Read(j, "idSubStat2", r.idSubStat2);
  recjson::Read(j, "idSubStat3", r.idSubStat3);
  recjson::Read(j, "levelAwake", r.levelAwake);
}

void WriteJson(recjson::Writer& w, const ItemController& r) {
  w.BeginObject();
  w.Field("id", r.id);
  w.Field("type", r.type);
  w.Field("classInType", r.classInType);
  w.Field("levelID", r.levelID);
  w.Field("colour", r.colour);
  w.Field("typeClassHero", r.typeClassHero);
  w.Field("typeInClassHero", r.typeInClassHero);
  w.Field("posList", r.posList);
  w.Field("nameImage", r.nameImage);
  w.Field("idSubStat", r.idSubStat);
  w.Field("idSubStat2", r.idSubStat2);
  w.Field("idSubStat3", r.idSubStat3);
  w.Field("levelAwake", r.levelAwake);
  w.EndObject();
}

bool ReadMember(recjson::Reader& rd, std::string_view key, ItemController& r) {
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
  if (key == "colour") {
    rd.Read("colour", r.colour);
    return true;
  }
  if (key == "typeClassHero") {
    rd.Read("typeClassHero", r.typeClassHero);
    return true;
  }
  if (key == "typeInClassHero") {
    rd.Read("typeInClassHero", r.typeInClassHero);
    return true;
  }
  if (key == "posList") {
    rd.Read("posList", r.posList);
    return true;
  }
  if (key == "nameImage") {
    rd.Read("nameImage", r.nameImage);
    return true;
  }
  if (key == "idSubStat") {
    rd.Read("idSubStat", r.idSubStat);
    return true;
  }
  if (key == "idSubStat2") {
    rd.Read("idSubStat2", r.idSubStat2);
    return true;
  }
  if (key == "idSubStat3") {
    rd.Read("idSubStat3", r.idSubStat3);
    return true;
  }
  if (key == "levelAwake") {
    rd.Read("levelAwake", r.levelAwake);
    return true;
  }
  return false;
}
