/*
 * Builds the arena snapshot of a player and converts it to JSON and back. The scalars, the three
 * teams and the nested record lists all go through one field list, which the shared helpers use
 * for both writing and reading.
 */
#include "state/records/UserArenaData.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<UserArenaData> R, class V>
void VisitFields(R& r, V&& v) {
  v("avatar", r.avatar);
  v("idDragonBattle", r.idDragonBattle);
  v("nickName", r.nickName);
  v("idHeroesBattleArena1", r.idHeroesBattleArena1);
  v("idHeroesBattleArena2", r.idHeroesBattleArena2);
  v("idHeroesBattleArena3", r.idHeroesBattleArena3);
  // The capital first letter is part of the JSON name here, unlike in the members above.
  v("ListHeroInfo", r.ListHeroInfo);
  v("ItemBags", r.ItemBags);
  v("ListDragonInfo", r.ListDragonInfo);
}

std::shared_ptr<UserArenaData> UserArenaData::Create(
    int avatar, int idDragonBattle, std::string nickName, std::vector<int> idHeroesBattleArena1,
    std::vector<int> idHeroesBattleArena2, std::vector<int> idHeroesBattleArena3, RecordList<HeroInfo> ListHeroInfo,
    RecordList<ItemController> ItemBags, RecordList<DragonInfo> ListDragonInfo) {
  // Moving a record list hands over its handles and does not clone the records. A hero that
  // another list also holds stays one live object, so a later change to it shows in this snapshot
  // too.
  return std::make_shared<UserArenaData>(UserArenaData{
      .avatar = avatar,
      .idDragonBattle = idDragonBattle,
      .nickName = std::move(nickName),
      .idHeroesBattleArena1 = std::move(idHeroesBattleArena1),
      .idHeroesBattleArena2 = std::move(idHeroesBattleArena2),
      .idHeroesBattleArena3 = std::move(idHeroesBattleArena3),
      .ListHeroInfo = std::move(ListHeroInfo),
      .ItemBags = std::move(ItemBags),
      .ListDragonInfo = std::move(ListDragonInfo)});
}

void to_json(nlohmann::ordered_json& j, const UserArenaData& r) { recjson::FieldsToJson(j, r); }
void WriteJson(recjson::Writer& w, const UserArenaData& r) { recjson::WriteFields(w, r); }
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, UserArenaData& r) { recjson::ReadFields(rd, o, r); }
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, UserArenaData& r) {
  return recjson::ReadFields(rd, o, r);
}
