#include "state/records/MissionMain.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<MissionMain> R, class V>
void VisitFields(R& r, V&& v) {
  v("idMission", r.idMission);
  v("starMission", r.starMission);
  v("progress", r.progress);
  v("receive", r.receive);
}

std::shared_ptr<MissionMain> MissionMain::Create(int idMission, int starMission, int progress, int receive) {
  return std::make_shared<MissionMain>(MissionMain{
      .idMission = idMission,
      .starMission = starMission,
      .progress = progress,
      .receive = receive});
}

void to_json(nlohmann::ordered_json& j, const MissionMain& r) { recjson::FieldsToJson(j, r); }
void from_json(const nlohmann::ordered_json& j, MissionMain& r) { recjson::FieldsFromJson(j, r); }
void WriteJson(recjson::Writer& w, const MissionMain& r) { recjson::WriteFields(w, r); }
bool ReadMember(recjson::Reader& rd, std::string_view key, MissionMain& r) { return recjson::ReadField(rd, key, r); }
