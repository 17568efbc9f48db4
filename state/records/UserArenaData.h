#pragma once
// The arena snapshot of a player: avatar, battle dragon, nickname, three teams (arena hero ids
// 0 to 31 by grid slot, -1 empty), and the hero, item and dragon records.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "state/records/DragonInfo.h"
#include "state/records/HeroInfo.h"
#include "state/records/ItemController.h"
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

struct UserArenaData {
  static constexpr const char* kTypeName = "UserArenaData";

  int avatar = 0;
  int idDragonBattle = 0;
  std::string nickName;
  std::vector<int> idHeroesBattleArena1;
  std::vector<int> idHeroesBattleArena2;
  std::vector<int> idHeroesBattleArena3;
  RecordList<HeroInfo> ListHeroInfo;
  RecordList<ItemController> ItemBags;
  RecordList<DragonInfo> ListDragonInfo;

  // A new record holding exactly these values (arrays and lists are taken over, not shared).
  static std::shared_ptr<UserArenaData> Create(int avatar, int idDragonBattle, std::string nickName,
                                               std::vector<int> idHeroesBattleArena1,
                                               std::vector<int> idHeroesBattleArena2,
                                               std::vector<int> idHeroesBattleArena3, RecordList<HeroInfo> ListHeroInfo,
                                               RecordList<ItemController> ItemBags,
                                               RecordList<DragonInfo> ListDragonInfo);
};

// JSON form: one member per field, in declaration order (see RecordJson.h for how it is read).
void to_json(nlohmann::ordered_json& j, const UserArenaData& r);
// The same form through the streaming writer that the save uses, and read member by member.
void WriteJson(recjson::Writer& w, const UserArenaData& r);
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, UserArenaData& r);
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, UserArenaData& r);
