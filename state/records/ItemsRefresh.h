#pragma once
// One slot of a shop whose stock is drawn anew at each refresh. `idPrice`: 0 coins, 1 gems,
// 2 medals, 3 arena coins.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "state/records/RecordList.h"

namespace recjson {
class Writer;
class Reader;
class OnDemandReader;
struct OnDemandObject;
}  // namespace recjson
namespace simdjson::dom {
class object;
}  // namespace simdjson::dom

struct ItemsRefresh {
  static constexpr const char* kTypeName = "ItemsRefresh";

  int id = 0;
  int typeShop = 0;
  int type = 0;
  int typeInClass = 0;
  int soldOut = 0;
  int idPrice = 0;
  int valuePrice = 0;

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<ItemsRefresh> Create(int id, int typeShop, int type, int typeInClass, int soldOut, int idPrice,
                                              int valuePrice);
};

// JSON form: one member per field, in declaration order (see RecordJson.h for how it is read).
void to_json(nlohmann::ordered_json& j, const ItemsRefresh& r);
// The same form through the streaming writer that the save uses, and read member by member.
void WriteJson(recjson::Writer& w, const ItemsRefresh& r);
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, ItemsRefresh& r);
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, ItemsRefresh& r);
