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
void WriteFields(Writer& w, const T& r) {
  w.BeginObject();
  VisitFields(r, [&w](const char* key, const auto& field) { w.Field(key, field); });
  w.EndObject();
}

// Each member into the field of its name (the first field of that name). Members usually come in
// field order, so the search starts at the field after the last one matched.
template <class T>
void ReadFields(Reader& rd, const Object& o, T& r) {
  size_t next = 0;
  for (const auto& member : o) {
    for (const size_t from : {next, size_t{0}}) {
      bool found = false;
      size_t i = 0;
      VisitFields(r, [&](const char* name, auto& field) {
        if (!found && i >= from && member.key == name) {
          rd.Read(member.value, name, field);
          found = true;
          next = i + 1;
        }
        ++i;
      });
      if (found || from == 0) break;
    }
  }
}

}  // namespace recjson
