#pragma once
// An arena snapshot the service accepts, for the service's tests and its load bench.
#include <nlohmann/json.hpp>
#include <string>

namespace servicetest {

// An arena snapshot: `heroes` heroes in each team (ids kept apart per team), nickname and avatar.
inline std::string Snapshot(const std::string& nick, int avatar = 3, int heroes = 2) {
  using Json = nlohmann::ordered_json;
  Json teams[3];
  for (int t = 0; t < 3; ++t) {
    teams[t] = Json::array();
    for (int slot = 0; slot < 9; ++slot) teams[t].push_back(slot < heroes ? t * 5 + slot : -1);
  }
  return Json{{"avatar", avatar},
              {"idDragonBattle", 1},
              {"nickName", nick},
              {"idHeroesBattleArena1", teams[0]},
              {"idHeroesBattleArena2", teams[1]},
              {"idHeroesBattleArena3", teams[2]},
              {"ListHeroInfo", Json::array({Json{{"id", 0}, {"level", 1}}})},
              {"ItemBags", Json::array()},
              {"ListDragonInfo", Json::array({Json{{"id", 1}}})}}
      .dump();
}

}  // namespace servicetest
