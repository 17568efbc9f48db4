/*
 * Creates shop slot records and converts them to and from JSON, using the same field list for both
 * directions.
 */
#include "state/records/ItemsRefresh.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<ItemsRefresh> R, class V>
void VisitFields(R& r, V&& v) {
  v("id", r.id);
  v("typeShop", r.typeShop);
  v("type", r.type);
  v("typeInClass", r.typeInClass);
  v("soldOut", r.soldOut);
  // Currency and amount are two members and mean nothing apart: `idPrice` 1 with `valuePrice` 50
  // is a price of 50 gems, and 0 with 50 is 50 coins.
  v("idPrice", r.idPrice);
  v("valuePrice", r.valuePrice);
}

std::shared_ptr<ItemsRefresh> ItemsRefresh::Create(int id, int typeShop, int type, int typeInClass, int soldOut,
                                                   int idPrice, int valuePrice) {
  // `soldOut` is an argument like the others, so a fresh slot needs it passed explicitly, and
  // swapping the last two ints would change both currency and amount.
  return std::make_shared<ItemsRefresh>(ItemsRefresh{
      .id = id,
      .typeShop = typeShop,
      .type = type,
      .typeInClass = typeInClass,
      .soldOut = soldOut,
      .idPrice = idPrice,
      .valuePrice = valuePrice});
}

void to_json(nlohmann::ordered_json& j, const ItemsRefresh& r) { recjson::FieldsToJson(j, r); }
void WriteJson(recjson::Writer& w, const ItemsRefresh& r) { recjson::WriteFields(w, r); }
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, ItemsRefresh& r) { recjson::ReadFields(rd, o, r); }
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, ItemsRefresh& r) {
  return recjson::ReadFields(rd, o, r);
}
