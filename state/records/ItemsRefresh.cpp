#include "state/records/ItemsRefresh.h"

#include "state/records/RecordJson.h"

std::shared_ptr<ItemsRefresh> ItemsRefresh::Create(int id, int typeShop, int type, int typeInClass, int soldOut,
                                                   int idPrice, int valuePrice) {
  auto r = std::make_shared<ItemsRefresh>();
  r->id = id;
  r->typeShop = typeShop;
  r->type = type;
  r->typeInClass = typeInClass;
  r->soldOut = soldOut;
  r->idPrice = idPrice;
  r->valuePrice = valuePrice;
  return r;
}

void to_json(nlohmann::ordered_json& j, const ItemsRefresh& r) {
  j = nlohmann::ordered_json::object();
  recjson::Write(j, "id", r.id);
  recjson::Write(j, "typeShop", r.typeShop);
  recjson::Write(j, "type", r.type);
  recjson::Write(j, "typeInClass", r.typeInClass);
  recjson::Write(j, "soldOut", r.soldOut);
  recjson::Write(j, "idPrice", r.idPrice);
  recjson::Write(j, "valuePrice", r.valuePrice);
}

void from_json(const nlohmann::ordered_json& j, ItemsRefresh& r) {
  recjson::RequireObject(j, "ItemsRefresh");
  recjson::Read(j, "id", r.id);
  recjson::Read(j, "typeShop", r.typeShop);
  recjson::Read(j, "type", r.type);
  recjson::Read(j, "typeInClass", r.typeInClass);
  recjson::Read(j, "soldOut", r.soldOut);
  recjson::Read(j, "idPrice", r.idPrice);
  recjson::Read(j, "valuePrice", r.valuePrice);
}

void WriteJson(recjson::Writer& w, const ItemsRefresh& r) {
  w.BeginObject();
  w.Field("id", r.id);
  w.Field("typeShop", r.typeShop);
  w.Field("type", r.type);
  w.Field("typeInClass", r.typeInClass);
  w.Field("soldOut", r.soldOut);
  w.Field("idPrice", r.idPrice);
  w.Field("valuePrice", r.valuePrice);
  w.EndObject();
}

bool ReadMember(recjson::Reader& rd, std::string_view key, ItemsRefresh& r) {
  if (key == "id") {
    rd.Read("id", r.id);
    return true;
  }
  if (key == "typeShop") {
    rd.Read("typeShop", r.typeShop);
    return true;
  }
  if (key == "type") {
    rd.Read("type", r.type);
    return true;
  }
  if (key == "typeInClass") {
    rd.Read("typeInClass", r.typeInClass);
    return true;
  }
  if (key == "soldOut") {
    rd.Read("soldOut", r.soldOut);
    return true;
  }
  if (key == "idPrice") {
    rd.Read("idPrice", r.idPrice);
    return true;
  }
  if (key == "valuePrice") {
    rd.Read("valuePrice", r.valuePrice);
    return true;
  }
  return false;
}
