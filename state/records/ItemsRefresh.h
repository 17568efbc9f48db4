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
}  // namespace recjson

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

// JSON form: one member per field, in declaration order. Reading fills fields by name, ignores
// unknown members, leaves absent ones as they are and throws RecordJsonError on a wrong type.
void to_json(nlohmann::ordered_json& j, const ItemsRefresh& r);
void from_json(const nlohmann::ordered_json& j, ItemsRefresh& r);
// The same form through the streaming writer and reader that the save uses.
void WriteJson(recjson::Writer& w, const ItemsRefresh& r);
bool ReadMember(recjson::Reader& rd, std::string_view key, ItemsRefresh& r);  // false: not a member
