#pragma once
// The battle-pass state: `unlockPremium` 0 free, 1 junior, 2 senior pass; level 0 to 24.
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

struct BattlePassInfo {
  static constexpr const char* kTypeName = "BattlePassInfo";

  int unlockPremium = 0;
  int levelBattle = 0;
  int expBattlePass = 0;

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<BattlePassInfo> Create(int unlockPremium, int levelBattle, int expBattlePass);
};

// JSON form: one member per field, in declaration order (see RecordJson.h for how it is read).
void to_json(nlohmann::ordered_json& j, const BattlePassInfo& r);
// The same form through the streaming writer that the save uses, and read member by member.
void WriteJson(recjson::Writer& w, const BattlePassInfo& r);
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, BattlePassInfo& r);
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, BattlePassInfo& r);
