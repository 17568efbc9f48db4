#pragma once
// One equipment item the player owns. (`type`, `classInType`, `levelID`) names its ItemInfo row;
// `typeClassHero` / `typeInClassHero` are the wearer's family and kind, -1 when not worn.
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

struct ItemController {
  static constexpr const char* kTypeName = "ItemController";

  int id = 0;
  int type = 0;
  int classInType = 0;
  int levelID = 0;
  int colour = 0;
  int typeClassHero = 0;
  int typeInClassHero = 0;
  int posList = 0;
  std::string nameImage;
  int idSubStat = 0;
  int idSubStat2 = 0;
  int idSubStat3 = 0;
  int levelAwake = 0;

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<ItemController> Create(int id, int type, int classInType, int levelID, int colour,
                                                int typeClassHero, int typeInClassHero, int posList,
                                                std::string nameImage, int idSubStat, int idSubStat2, int idSubStat3,
                                                int levelAwake);
};

// JSON form: one member per field, in declaration order (see RecordJson.h for how it is read).
void to_json(nlohmann::ordered_json& j, const ItemController& r);
// The same form through the streaming writer that the save uses, and read member by member.
void WriteJson(recjson::Writer& w, const ItemController& r);
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, ItemController& r);
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, ItemController& r);
