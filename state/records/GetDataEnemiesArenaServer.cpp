/*
 * Assembles arena competitor records and maps them to and from JSON. Unlike a flat record, this
 * one holds another record by value, so its JSON form depends on that of UserArenaData as well as
 * on the list in VisitFields.
 */
#include "state/records/GetDataEnemiesArenaServer.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<GetDataEnemiesArenaServer> R, class V>
void VisitFields(R& r, V&& v) {
  v("userID", r.userID);
  v("userName", r.userName);
  // A nested record: V must be able to handle a UserArenaData, not just numbers and strings.
  v("userData", r.userData);
  v("points", r.points);
}

std::shared_ptr<GetDataEnemiesArenaServer> GetDataEnemiesArenaServer::Create(std::string userID, std::string userName,
                                                                             UserArenaData userData, int points) {
  // The two strings and the snapshot arrive by value and are moved on, so a caller that passes
  // temporaries or uses std::move avoids copying them.
  return std::make_shared<GetDataEnemiesArenaServer>(GetDataEnemiesArenaServer{
      .userID = std::move(userID),
      .userName = std::move(userName),
      .userData = std::move(userData),
      .points = points});
}

void to_json(nlohmann::ordered_json& j, const GetDataEnemiesArenaServer& r) { recjson::FieldsToJson(j, r); }
void WriteJson(recjson::Writer& w, const GetDataEnemiesArenaServer& r) { recjson::WriteFields(w, r); }
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, GetDataEnemiesArenaServer& r) {
  recjson::ReadFields(rd, o, r);
}
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, GetDataEnemiesArenaServer& r) {
  return recjson::ReadFields(rd, o, r);
}
