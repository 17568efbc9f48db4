#include "state/records/RewardStar.h"

#include "state/records/RecordJson.h"

std::shared_ptr<RewardStar> RewardStar::Create(int id, std::vector<int> bonusEasy, std::vector<int> bonusHard,
                                               std::vector<int> bonusHell) {
  auto r = std::make_shared<RewardStar>();
  r->id = id;
  r->bonusEasy = std::move(bonusEasy);
  r->bonusHard = std::move(bonusHard);
  r->bonusHell = std::move(bonusHell);
  return r;
}

void to_json(nlohmann::ordered_json& j, const RewardStar& r) {
  j = nlohmann::ordered_json::object();
  recjson::Write(j, "id", r.id);
  recjson::Write(j, "bonusEasy", r.bonusEasy);
  recjson::Write(j, "bonusHard", r.bonusHard);
  recjson::Write(j, "bonusHell", r.bonusHell);
}

void from_json(const nlohmann::ordered_json& j, RewardStar& r) {
  recjson::RequireObject(j, "RewardStar");
  recjson::Read(j, "id", r.id);
  recjson::Read(j, "bonusEasy", r.bonusEasy);
  recjson::Read(j, "bonusHard", r.bonusHard);
  recjson::Read(j, "bonusHell", r.bonusHell);
}

void WriteJson(recjson::Writer& w, const RewardStar& r) {
  w.BeginObject();
  w.Field("id", r.id);
  w.Field("bonusEasy", r.bonusEasy);
  w.Field("bonusHard", r.bonusHard);
  w.Field("bonusHell", r.bonusHell);
  w.EndObject();
}

bool ReadMember(recjson::Reader& rd, std::string_view key, RewardStar& r) {
  if (key == "id") {
    rd.Read("id", r.id);
    return true;
  }
  if (key == "bonusEasy") {
    rd.Read("bonusEasy", r.bonusEasy);
    return true;
  }
  if (key == "bonusHard") {
    rd.Read("bonusHard", r.bonusHard);
    return true;
  }
  if (key == "bonusHell") {
    rd.Read("bonusHell", r.bonusHell);
    return true;
  }
  return false;
}
