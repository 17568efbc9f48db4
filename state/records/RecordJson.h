#pragma once
// Field-by-field JSON mapping shared by the record types. Writing keeps declaration order (ordered_json);
// reading matches members by name, ignores unknown ones, leaves absent (or null) ones untouched and throws
// RecordJsonError when a present member has the wrong type.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "state/records/RecordList.h"

struct RecordJsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace recjson {

using Json = nlohmann::ordered_json;

// Throws unless j is an object; `what` names the record type in the message.
void RequireObject(const Json& j, const char* what);

// A float as the double whose shortest text is the float's shortest text (0.1f is written as 0.1).
double FloatToJsonNumber(float value);

void Write(Json& j, const char* key, int value);
void Write(Json& j, const char* key, float value);
void Write(Json& j, const char* key, const std::string& value);
void Write(Json& j, const char* key, const std::vector<int>& value);

void Read(const Json& j, const char* key, int& out);
void Read(const Json& j, const char* key, float& out);
void Read(const Json& j, const char* key, std::string& out);
void Read(const Json& j, const char* key, std::vector<int>& out);

// Nested record and list of records.
template <class T>
void Write(Json& j, const char* key, const T& record) {
  Json inner;
  to_json(inner, record);
  j[key] = std::move(inner);
}

template <class T>
Json ListToJson(const RecordList<T>& list) {
  Json arr = Json::array();
  for (const auto& r : list) {
    Json item;
    // A null handle has no fields: it is written as a record with default fields so positions stay.
    to_json(item, r ? *r : T{});
    arr.push_back(std::move(item));
  }
  return arr;
}

template <class T>
void Write(Json& j, const char* key, const RecordList<T>& list) {
  j[key] = ListToJson(list);
}

template <class T>
RecordList<T> ListFromJson(const Json& arr, const char* key) {
  if (!arr.is_array()) throw RecordJsonError(std::string("member '") + key + "' is not an array");
  RecordList<T> out;
  out.reserve(arr.size());
  for (const auto& item : arr) {
    auto r = std::make_shared<T>();
    from_json(item, *r);
    out.push_back(std::move(r));
  }
  return out;
}

template <class T>
void Read(const Json& j, const char* key, RecordList<T>& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  out = ListFromJson<T>(*it, key);
}

template <class T>
void Read(const Json& j, const char* key, T& record) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  from_json(*it, record);
}

// [SECTION] Streaming writer: the same text as ordered_json::dump(indent) with error_handler_t::replace,
// without building a document first (the save writes every list on every save).
class Writer {
 public:
  Writer(std::string& out, int indent) : out_(out), indent_(indent) {}

  void BeginObject() { Open('{', false); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('[', true); }
  void EndArray() { Close(']'); }
  void Key(std::string_view key);
  void Value(int v);
  void Value(float v);
  void Value(const std::string& v);
  void Value(const std::vector<int>& v);
  template <class T>
  void Value(const T& record) {
    WriteJson(*this, record);
  }
  template <class T>
  void Value(const RecordList<T>& list) {
    BeginArray();
    for (const auto& r : list) {
      Element();
      WriteJson(*this, r ? *r : T{});
    }
    EndArray();
  }
  template <class T>
  void Field(std::string_view key, const T& value) {
    Key(key);
    Value(value);
  }
  void Field(std::string_view key, int value);  // the commonest member: written straight into the output
  void Element();  // before each value of an array

 private:
  struct Level {
    bool isArray;
    bool empty;
  };
  void Open(char c, bool isArray);
  void Close(char c);
  void Separator();
  void Newline(size_t depth);
  char* MemberStart(char* p, std::string_view key);
  size_t LineRoom(std::string_view key) const;
  std::string& out_;
  int indent_;
  std::vector<Level> levels_;
};

namespace detail {
// Number of spaces starting at p, counted over the next kSpaceRun bytes (all must be readable); kSpaceRun
// when all are spaces. Indented text spends most of its length in runs of spaces after line breaks, so
// the reader takes those a block at a time.
#if defined(__SSE2__)
inline constexpr ptrdiff_t kSpaceRun = 16;
inline size_t SpacesAt(const char* p) {
  const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const auto spaces = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(' '))));
  return static_cast<size_t>(std::countr_one(spaces));  // 16 when all are (the mask has 16 bits)
}
#else
inline constexpr ptrdiff_t kSpaceRun = 8;
inline size_t SpacesAt(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  const uint64_t v = w ^ 0x2020202020202020ULL;  // zero bytes where the spaces are
  const uint64_t low = 0x7F7F7F7F7F7F7F7FULL;
  const uint64_t nonzero = (((v & low) + low) | v) & ~low;  // the high bit of each non-zero byte
  if (nonzero == 0) return 8;
  if constexpr (std::endian::native == std::endian::little)
    return static_cast<size_t>(std::countr_zero(nonzero)) / 8;
  else
    return static_cast<size_t>(std::countl_zero(nonzero)) / 8;
}
#endif
}  // namespace detail

// [SECTION] Streaming reader: parses straight into records. Members are matched by name, unknown
// members are skipped, null or absent ones leave the field as it is; bad JSON or a member of the
// wrong type throws RecordJsonError.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  void BeginObject(const char* what);   // consumes '{'; throws with `what` when it is not an object
  bool NextKey(std::string_view& key);  // the next member's key (after its ':'); false after '}'
  void BeginArray(const char* key);     // consumes '['
  bool NextElement();                   // true before each element; false after ']'
  bool TakeNull();                      // consumes a null if one comes next
  void SkipValue();
  void End();  // only whitespace may follow

  void Read(const char* key, int& out);
  void Read(const char* key, float& out);
  void Read(const char* key, std::string& out);
  void Read(const char* key, std::vector<int>& out);
  template <class T>
  void Read(const char* key, T& record) {
    if (!TakeNull()) ReadRecord(*this, record);
  }
  template <class T>
  void Read(const char* key, RecordList<T>& list) {
    if (TakeNull()) return;
    RecordList<T> out;
    BeginArray(key);
    while (NextElement()) {
      auto r = std::make_shared<T>();
      ReadRecord(*this, *r);
      out.push_back(std::move(r));
    }
    list = std::move(out);
  }

  [[noreturn]] void Syntax(const char* what) const;

 private:
  void SkipSpace() {
    const char* p = text_.data() + pos_;
    const char* const end = text_.data() + text_.size();
    while (p < end) {
      if (*p == ' ' && end - p >= detail::kSpaceRun) {
        p += detail::SpacesAt(p);  // at least 1: *p is a space
      } else if (*p == ' ' || *p == '\n' || *p == '\t' || *p == '\r') {
        ++p;
      } else {
        break;
      }
    }
    pos_ = static_cast<size_t>(p - text_.data());
  }
  char Peek() {
    SkipSpace();
    if (pos_ >= text_.size()) Syntax("unexpected end");
    return text_[pos_];
  }
  void Expect(char c);
  void ParseString(std::string& out);
  std::string_view NumberText(bool* integral = nullptr);  // *integral: no fraction or exponent
  void SkipDepth(int depth);
  std::string_view text_;
  size_t pos_ = 0;
  std::vector<char> first_;  // per open object/array: no member read yet (not vector<bool>: hot)
  std::string key_;
};

template <class T>
void ReadRecord(Reader& rd, T& record) {
  rd.BeginObject(T::kTypeName);
  std::string_view key;
  while (rd.NextKey(key))
    if (!ReadMember(rd, key, record)) rd.SkipValue();
}

// Writes `text` as a JSON string (quotes and escapes as the serialiser writes them).
void WriteString(std::string& out, const std::string& text);

}  // namespace recjson
