/*
 * Makes owned equipment items and converts them to and from JSON. An item stores the three numbers
 * that name its ItemInfo row instead of the row's stats, so the stats are not part of this JSON
 * and a change to the table needs no change to stored items.
 */
#include "state/records/ItemController.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<ItemController> R, class V>
void VisitFields(R& r, V&& v) {
  v("id", r.id);
  v("type", r.type);
  // The key is `classInType`, as in ItemInfo, while the hero keys below use `typeInClass`; the
  // word order differs and matters to the reader.
  v("classInType", r.classInType);
  v("levelID", r.levelID);
  v("colour", r.colour);
  // Wearer family and kind belong together: -1 in both marks an item nobody wears, whereas 0 is an
  // ordinary value.
  v("typeClassHero", r.typeClassHero);
  v("typeInClassHero", r.typeInClassHero);
  v("posList", r.posList);
  v("nameImage", r.nameImage);
  v("idSubStat", r.idSubStat);
  v("idSubStat2", r.idSubStat2);
  v("idSubStat3", r.idSubStat3);
  v("levelAwake", r.levelAwake);
}

std::shared_ptr<ItemController> ItemController::Create(int id, int type, int classInType, int levelID, int colour,
                                                       int typeClassHero, int typeInClassHero, int posList,
                                                       std::string nameImage, int idSubStat, int idSubStat2,
                                                       int idSubStat3, int levelAwake) {
  // Nothing is filled in for the caller, so a new unworn item must be created with -1 for both
  // wearer arguments.
  return std::make_shared<ItemController>(ItemController{
      .id = id,
      .type = type,
      .classInType = classInType,
      .levelID = levelID,
      .colour = colour,
      .typeClassHero = typeClassHero,
      .typeInClassHero = typeInClassHero,
      .posList = posList,
      .nameImage = std::move(nameImage),
      .idSubStat = idSubStat,
      .idSubStat2 = idSubStat2,
      .idSubStat3 = idSubStat3,
      .levelAwake = levelAwake});
}

void to_json(nlohmann::ordered_json& j, const ItemController& r) { recjson::FieldsToJson(j, r); }
void WriteJson(recjson::Writer& w, const ItemController& r) { recjson::WriteFields(w, r); }
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, ItemController& r) { recjson::ReadFields(rd, o, r); }
// The result of ReadFields is handed back unchanged; the overload above returns nothing.
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, ItemController& r) {
  return recjson::ReadFields(rd, o, r);
}
