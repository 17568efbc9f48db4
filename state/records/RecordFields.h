#pragma once
// The JSON mapping of a record, written once for all records. Each record's .cpp lists its fields once,
// in declaration order, in a function found by argument-dependent lookup:
//   template <recjson::RecordOf<MissionMain> R, class V>
//   void VisitFields(R& r, V&& v) { v("idMission", r.idMission); v("starMission", r.starMission); ... }
// (R is the record, const or not) and defines its free JSON functions as one-line calls to these.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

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

// How one field of T is read: its member name, where it sits in the record, and the reader of its type.
struct FieldReader {
  std::string_view name;
  std::ptrdiff_t offset;
  void (*read)(Reader& rd, Element v, const char* name, void* field);
  bool (*readOnDemand)(OnDemandReader& rd, OnDemandReader::Value& v, void* field);
  bool isInt = false;  // the commonest kind, read On-Demand without the call
  // The name's first eight bytes (zeros past its end), which of them count, and its last eight.
  uint64_t head = 0;
  uint64_t headMask = 0;
  uint64_t tail = 0;
};

template <class F>
void ReadInto(Reader& rd, Element v, const char* name, void* field) {
  rd.Read(v, name, *static_cast<F*>(field));
}

template <class F>
bool ReadOnDemandInto(OnDemandReader& rd, OnDemandReader::Value& v, void* field) {
  return rd.Read(v, *static_cast<F*>(field));
}

// The fields of T in field order, found once from VisitFields on a record of T.
template <class T>
const std::vector<FieldReader>& FieldReaders() {
  static const std::vector<FieldReader> fields = [] {
    std::vector<FieldReader> out;
    T r{};
    const auto* base = reinterpret_cast<const char*>(&r);
    VisitFields(r, [&](const char* name, auto& field) {
      using F = std::remove_reference_t<decltype(field)>;
      FieldReader f{name, reinterpret_cast<const char*>(&field) - base, &ReadInto<F>, &ReadOnDemandInto<F>,
                    std::is_same_v<F, int>};
      const size_t n = f.name.size();
      std::memcpy(&f.head, name, std::min<size_t>(n, 8));
      f.headMask = n >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * n)) - 1;
      if (n >= 8) std::memcpy(&f.tail, name + n - 8, 8);
      out.push_back(f);
    });
    return out;
  }();
  return fields;
}

// Member names are short: compared here in two overlapping words rather than through memcmp.
inline bool SameName(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  if (n < 8 || n > 16) return a == b;
  uint64_t a0, a1, b0, b1;
  std::memcpy(&a0, a.data(), 8);
  std::memcpy(&b0, b.data(), 8);
  std::memcpy(&a1, a.data() + n - 8, 8);
  std::memcpy(&b1, b.data() + n - 8, 8);
  return ((a0 ^ b0) | (a1 ^ b1)) == 0;
}

// Each member into the field of its name. Members usually come in field order, so the field after
// the last one matched is tried first.
template <class T>
void ReadFields(Reader& rd, const Object& o, T& r) {
  const auto& fields = FieldReaders<T>();
  const size_t count = fields.size();
  size_t next = 0;
  for (const auto& member : o) {
    size_t i = next;
    if (i >= count || !SameName(fields[i].name, member.key)) {
      for (i = 0; i < count && !SameName(fields[i].name, member.key); ++i) {
      }
      if (i == count) continue;  // not a field: skipped
    }
    next = i + 1;
    const FieldReader& f = fields[i];
    f.read(rd, member.value, f.name.data(), reinterpret_cast<char*>(&r) + f.offset);
  }
}

// Whether the raw member name at `raw` is the field's name. The text read On-Demand is padded, so
// the eight bytes at `raw` can be read whatever the name's length.
inline bool RawNameIs(const char* raw, const FieldReader& f) {
  const size_t n = f.name.size();
  if (raw[n] != '"') return false;
  uint64_t word;
  std::memcpy(&word, raw, 8);
  if (((word ^ f.head) & f.headMask) != 0) return false;
  if (n <= 8) return true;
  if (n > 16) return std::memcmp(raw, f.name.data(), n) == 0;
  std::memcpy(&word, raw + n - 8, 8);
  return word == f.tail;
}

// The same On-Demand: false at the first member that is not a field or that its field's reader
// cannot read (see OnDemandReader).
template <class T>
bool ReadFields(OnDemandReader& rd, OnDemandObject& o, T& r) {
  const auto& fields = FieldReaders<T>();
  const size_t count = fields.size();
  size_t next = 0;
  for (auto member : o.value) {
    simdjson::ondemand::field f;
    if (std::move(member).get(f) != simdjson::SUCCESS) return false;
    // Raw names: a name written with escapes matches no field, and Reader reads it.
    const char* key = f.key().raw();
    size_t i = next;
    if (i >= count || !RawNameIs(key, fields[i])) {
      for (i = 0; i < count && !RawNameIs(key, fields[i]); ++i) {
      }
      if (i == count) return false;
    }
    next = i + 1;
    const FieldReader& field = fields[i];
    void* at = reinterpret_cast<char*>(&r) + field.offset;
    if (!(field.isInt ? rd.Read(f.value(), *static_cast<int*>(at)) : field.readOnDemand(rd, f.value(), at)))
      return false;
  }
  return true;
}

}  // namespace recjson
