#pragma once
// The JSON mapping of a record, written once for all records. Each record's .cpp lists its fields once,
// in declaration order, in a function found by argument-dependent lookup:
//   template <recjson::RecordOf<MissionMain> R, class V>
//   void VisitFields(R& r, V&& v) { v("idMission", r.idMission); v("starMission", r.starMission); ... }
// (R is the record, const or not) and defines its free JSON functions as one-line calls to these.
#include <concepts>
#include <string_view>
#include <type_traits>

#include "state/records/RecordJson.h"

namespace recjson {

// R is T or const T: one visitor serves both reading and writing.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

template <class T>
void FieldsToJson(Json& j, const T& r) {
  j = Json::object();
  VisitFields(r, [&j](const char* key, const auto& field) { recjson::Write(j, key, field); });
}

template <class T>
void FieldsFromJson(const Json& j, T& r) {
  recjson::RequireObject(j, T::kTypeName);
  VisitFields(r, [&j](const char* key, auto& field) { recjson::Read(j, key, field); });
}

template <class T>
void WriteFields(Writer& w, const T& r) {
  w.BeginObject();
  VisitFields(r, [&w](const char* key, const auto& field) { w.Field(key, field); });
  w.EndObject();
}

// False when `key` names no field (the caller skips the value).
template <class T>
bool ReadField(Reader& rd, std::string_view key, T& r) {
  bool found = false;
  VisitFields(r, [&](const char* name, auto& field) {
    if (found || key != name) return;
    rd.Read(name, field);
    found = true;
  });
  return found;
}

}  // namespace recjson
