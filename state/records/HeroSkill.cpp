/*
 * Builds hero skill rows and converts them to and from JSON. The values per skill level are
 * separate named members rather than an array, so the field list, the struct and Create each spell
 * them out, and adding a level means extending all three along with the declaration in the header.
 */
#include "state/records/HeroSkill.h"

#include "state/records/RecordFields.h"

// Every field in declaration order: the JSON members and their order follow this list.
template <recjson::RecordOf<HeroSkill> R, class V>
void VisitFields(R& r, V&& v) {
  v("id", r.id);
  // Keys are lower case here, while HeroInfo writes `typeClass` and `typeInClass`; JSON keys are
  // case-sensitive, so the two spellings are not interchangeable.
  v("typeclass", r.typeclass);
  v("typeinclass", r.typeinclass);
  v("idskill", r.idskill);
  // The number in the key is the skill level itself, counted from 0, so there are eleven values
  // and level 10 is read from `statlevel10`.
  v("statlevel0", r.statlevel0);
  v("statlevel1", r.statlevel1);
  v("statlevel2", r.statlevel2);
  v("statlevel3", r.statlevel3);
  v("statlevel4", r.statlevel4);
  v("statlevel5", r.statlevel5);
  v("statlevel6", r.statlevel6);
  v("statlevel7", r.statlevel7);
  v("statlevel8", r.statlevel8);
  v("statlevel9", r.statlevel9);
  v("statlevel10", r.statlevel10);
}

std::shared_ptr<HeroSkill> HeroSkill::Create(int id, int typeclass, int typeinclass, int idskill, float statlevel0,
                                             float statlevel1, float statlevel2, float statlevel3, float statlevel4,
                                             float statlevel5, float statlevel6, float statlevel7, float statlevel8,
                                             float statlevel9, float statlevel10) {
  // The value for level n is argument n + 5 counting from one: level 0 is the fifth argument,
  // level 3 the eighth and level 10 the fifteenth.
  return std::make_shared<HeroSkill>(HeroSkill{
      .id = id,
      .typeclass = typeclass,
      .typeinclass = typeinclass,
      .idskill = idskill,
      .statlevel0 = statlevel0,
      .statlevel1 = statlevel1,
      .statlevel2 = statlevel2,
      .statlevel3 = statlevel3,
      .statlevel4 = statlevel4,
      .statlevel5 = statlevel5,
      .statlevel6 = statlevel6,
      .statlevel7 = statlevel7,
      .statlevel8 = statlevel8,
      .statlevel9 = statlevel9,
      .statlevel10 = statlevel10});
}

void to_json(nlohmann::ordered_json& j, const HeroSkill& r) { recjson::FieldsToJson(j, r); }
void WriteJson(recjson::Writer& w, const HeroSkill& r) { recjson::WriteFields(w, r); }
void ReadJson(recjson::Reader& rd, const simdjson::dom::object& o, HeroSkill& r) { recjson::ReadFields(rd, o, r); }
bool ReadJson(recjson::OnDemandReader& rd, recjson::OnDemandObject& o, HeroSkill& r) {
  return recjson::ReadFields(rd, o, r);
}
