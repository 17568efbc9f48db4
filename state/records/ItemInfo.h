#pragma once
// One equipment model (category `type`, model `classInType`) at one grade `levelID`: required hero
// level, icon name, main stats and the values of the seven sub-stat kinds.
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

struct ItemInfo {
  static constexpr const char* kTypeName = "ItemInfo";

  int id = 0;
  int type = 0;
  int classInType = 0;
  int levelID = 0;
  int required = 0;
  std::string nameImage;
  float strength = 0;
  float agile = 0;
  float intelligent = 0;
  float hp = 0;
  float attack = 0;
  float armor = 0;
  float range = 0;
  float dodge = 0;
  float crit = 0;
  float critdamage = 0;
  float attackspeed = 0;
  float strengthSub = 0;
  float agileSub = 0;
  float intelligentSub = 0;
  float hpSub = 0;
  float attackSub = 0;
  float armorSub = 0;
  float critSub = 0;

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<ItemInfo> Create(int id, int type, int classInType, int levelID, int required,
                                          std::string nameImage, float strength, float agile, float intelligent,
                                          float hp, float attack, float armor, float range, float dodge, float crit,
                                          float critdamage, float attackspeed, float strengthSub, float agileSub,
                                          float intelligentSub, float hpSub, float attackSub, float armorSub,
                                          float critSub);
};

// JSON form: one member per field, in declaration order (see RecordJson.h for how it is read).
void to_json(nlohmann::ordered_json& j, const ItemInfo& r);
// The same form through the streaming writer that the save uses, and read member by member.
void WriteJson(recjson::Writer& w, const ItemInfo& r);
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, ItemInfo& r);
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, ItemInfo& r);
