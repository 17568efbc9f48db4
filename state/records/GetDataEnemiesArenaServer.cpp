#include "state/records/GetDataEnemiesArenaServer.h"

#include "state/records/RecordJson.h"

std::shared_ptr<GetDataEnemiesArenaServer> GetDataEnemiesArenaServer::Create(std::string userID, std::string userName,
                                                                             UserArenaData userData, int points) {
  auto r = std::make_shared<GetDataEnemiesArenaServer>();
  r->userID = std::move(userID);
  r->userName = std::move(userName);
  r->userData = std::move(userData);
  r->points = points;
  return r;
}

void to_json(nlohmann::ordered_json& j, const GetDataEnemiesArenaServer& r) {
  j = nlohmann::ordered_json::object();
  recjson::Write(j, "userID", r.userID);
  recjson::Write(j, "userName", r.userName);
  recjson::Write(j, "userData", r.userData);
  recjson::Write(j, "points", r.points);
}

void from_json(const nlohmann::ordered_json& j, GetDataEnemiesArenaServer& r) {
  recjson::RequireObject(j, "GetDataEnemiesArenaServer");
  recjson::Read(j, "userID", r.userID);
  recjson::Read(j, "userName", r.userName);
  recjson::Read(j, "userData", r.userData);
  recjson::Read(j, "points", r.points);
}

void WriteJson(recjson::Writer& w, const GetDataEnemiesArenaServer& r) {
  w.BeginObject();
  w.Field("userID", r.userID);
  w.Field("userName", r.userName);
  w.Field("userData", r.userData);
  w.Field("points", r.points);
  w.EndObject();
}

bool ReadMember(recjson::Reader& rd, std::string_view key, GetDataEnemiesArenaServer& r) {
  if (key == "userID") {
    rd.Read("userID", r.userID);
    return true;
  }
  if (key == "userName") {
    rd.Read("userName", r.userName);
    return true;
  }
  if (key == "userData") {
    rd.Read("userData", r.userData);
    return true;
  }
  if (key == "points") {
    rd.Read("points", r.points);
    return true;
  }
  return false;
}
