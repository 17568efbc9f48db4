/*
 * One visitor ties the record's four integers to their JSON names, and both writers and both
 * readers run through it.
 */
#include "state/records/MissionMain.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<MissionMain> R, class V>
void VisitFields(R& r, V&& v) {
  // After a key is renamed, texts with the old name load 0 here: Reader skips unknown members.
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
void WriteJson(recjson::Writer& w, const MissionMain& r) { recjson::WriteFields(w, r); }
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, MissionMain& r) { recjson::ReadFields(rd, o, r); }
// False can leave r partly filled; TryFromJson then drops the whole list and rereads the text
// through Reader.
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, MissionMain& r) {
  return recjson::ReadFields(rd, o, r);
}
