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
}  // namespace recjson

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

// JSON form: one member per field, in declaration order. Reading fills fields by name, ignores
// unknown members, leaves absent ones as they are and throws RecordJsonError on a wrong type.
void to_json(nlohmann::ordered_json& j, const UserArenaData& r);
void from_json(const nlohmann::ordered_json& j, UserArenaData& r);
// The same form through the streaming writer and reader that the save uses.
void WriteJson(recjson::Writer& w, const UserArenaData& r);
bool ReadMember(recjson::Reader& rd, std::string_view key, UserArenaData& r);  // false: not a member
