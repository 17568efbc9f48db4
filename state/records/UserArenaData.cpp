#include "state/records/UserArenaData.h"

#include "state/records/RecordJson.h"

std::shared_ptr<UserArenaData> UserArenaData::Create(
    int avatar, int idDragonBattle, std::string nickName, std::vector<int> idHeroesBattleArena1,
    std::vector<int> idHeroesBattleArena2, std::vector<int> idHeroesBattleArena3, RecordList<HeroInfo> ListHeroInfo,
    RecordList<ItemController> ItemBags, RecordList<DragonInfo> ListDragonInfo) {
  auto r = std::make_shared<UserArenaData>();
  r->avatar = avatar;
  r->idDragonBattle = idDragonBattle;
  r->nickName = std::move(nickName);
  r->idHeroesBattleArena1 = std::move(idHeroesBattleArena1);
  r->idHeroesBattleArena2 = std::move(idHeroesBattleArena2);
  r->idHeroesBattleArena3 = std::move(idHeroesBattleArena3);
  r->ListHeroInfo = std::move(ListHeroInfo);
  r->ItemBags = std::move(ItemBags);
  r->ListDragonInfo = std::move(ListDragonInfo);
  return r;
}

void to_json(nlohmann::ordered_json& j, const UserArenaData& r) {
  j = nlohmann::ordered_json::object();
  recjson::Write(j, "avatar", r.avatar);
  recjson::Write(j, "idDragonBattle", r.idDragonBattle);
  recjson::Write(j, "nickName", r.nickName);
  recjson::Write(j, "idHeroesBattleArena1", r.idHeroesBattleArena1);
  recjson::Write(j, "idHeroesBattleArena2", r.idHeroesBattleArena2);
  recjson::Write(j, "idHeroesBattleArena3", r.idHeroesBattleArena3);
  recjson::Write(j, "ListHeroInfo", r.ListHeroInfo);
  recjson::Write(j, "ItemBags", r.ItemBags);
  recjson::Write(j, "ListDragonInfo", r.ListDragonInfo);
}

void from_json(const nlohmann::ordered_json& j, UserArenaData& r) {
  recjson::RequireObject(j, "UserArenaData");
  recjson::Read(j, "avatar", r.avatar);
  recjson::Read(j, "idDragonBattle", r.idDragonBattle);
  recjson::Read(j, "nickName", r.nickName);
  recjson::Read(j, "idHeroesBattleArena1", r.idHeroesBattleArena1);
  recjson::Read(j, "idHeroesBattleArena2", r.idHeroesBattleArena2);
  recjson::Read(j, "idHeroesBattleArena3", r.idHeroesBattleArena3);
  recjson::Read(j, "ListHeroInfo", r.ListHeroInfo);
  recjson::Read(j, "ItemBags", r.ItemBags);
  recjson::Read(j, "ListDragonInfo", r.ListDragonInfo);
}

void WriteJson(recjson::Writer& w, const UserArenaData& r) {
  w.BeginObject();
  w.Field("avatar", r.avatar);
  w.Field("idDragonBattle", r.idDragonBattle);
  w.Field("nickName", r.nickName);
  w.Field("idHeroesBattleArena1", r.idHeroesBattleArena1);
  w.Field("idHeroesBattleArena2", r.idHeroesBattleArena2);
  w.Field("idHeroesBattleArena3", r.idHeroesBattleArena3);
  w.Field("ListHeroInfo", r.ListHeroInfo);
  w.Field("ItemBags", r.ItemBags);
  w.Field("ListDragonInfo", r.ListDragonInfo);
  w.EndObject();
}

bool ReadMember(recjson::Reader& rd, std::string_view key, UserArenaData& r) {
  if (key == "avatar") {
    rd.Read("avatar", r.avatar);
    return true;
  }
  if (key == "idDragonBattle") {
    rd.Read("idDragonBattle", r.idDragonBattle);
    return true;
  }
  if (key == "nickName") {
    rd.Read("nickName", r.nickName);
    return true;
  }
  if (key == "idHeroesBattleArena1") {
    rd.Read("idHeroesBattleArena1", r.idHeroesBattleArena1);
    return true;
  }
  if (key == "idHeroesBattleArena2") {
    rd.Read("idHeroesBattleArena2", r.idHeroesBattleArena2);
    return true;
  }
  if (key == "idHeroesBattleArena3") {
    rd.Read("idHeroesBattleArena3", r.idHeroesBattleArena3);
    return true;
  }
  if (key == "ListHeroInfo") {
    rd.Read("ListHeroInfo", r.ListHeroInfo);
    return true;
  }
  if (key == "ItemBags") {
    rd.Read("ItemBags", r.ItemBags);
    return true;
  }
  if (key == "ListDragonInfo") {
    rd.Read("ListDragonInfo", r.ListDragonInfo);
    return true;
  }
  return false;
}
