#pragma once
// The JSON form shared by the record types: one member per field, in declaration order.
// Writing: through nlohmann's ordered_json (the cloud snapshot) and through the streaming Writer
// below, which gives the same text without building a document (the save writes every list on
// every save). Reading: through simdjson's DOM parser (Document), member by member (Reader), for
// the save and the cloud snapshot alike; a record list in the writer's own form is read first
// through the On-Demand parser (OnDemandReader), which gives way to Reader at the first thing it
// cannot read plainly.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/records/RecordList.h"

namespace recjson {

using Json = nlohmann::ordered_json;

// A float as the double whose shortest text is the float's shortest text (0.1f is written as 0.1).
double FloatToJsonNumber(float value);

void Write(Json& j, const char* key, int value);
void Write(Json& j, const char* key, float value);
void Write(Json& j, const char* key, const std::string& value);
void Write(Json& j, const char* key, const std::vector<int>& value);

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

// A text being written: it grows without filling the room it adds, and clear() keeps the room, so a
// caller that keeps one (the save) writes every text into the same memory.
class TextBuffer {
 public:
  TextBuffer() = default;
  TextBuffer(const TextBuffer&) = delete;
  TextBuffer& operator=(const TextBuffer&) = delete;

  std::string_view view() const { return {data_.get(), size_}; }
  size_t size() const { return size_; }
  void clear() { size_ = 0; }
  // Room for n more bytes: where they start. What is written there counts once Advance(end) is called.
  char* Room(size_t n) {
    if (capacity_ - size_ < n) Grow(n);
    return data_.get() + size_;
  }
  void Advance(const char* end) { size_ = static_cast<size_t>(end - data_.get()); }
  void Append(const char* text, size_t n) {
    if (n == 0) return;  // an empty text may have no data pointer
    std::memcpy(Room(n), text, n);
    size_ += n;
  }
  void Append(std::string_view text) { Append(text.data(), text.size()); }
  void Append(char c) {
    *Room(1) = c;
    ++size_;
  }

 private:
  void Grow(size_t n);
  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

// [SECTION] Streaming writer: the same text as ordered_json::dump(indent) with error_handler_t::replace,
// without building a document first (the save writes every list on every save).
class Writer {
 public:
  // Appends to `out`.
  Writer(TextBuffer& out, int indent) : out_(out), indent_(indent) {}
  // Appends each finished outermost object or array to `text`.
  Writer(std::string& text, int indent) : out_(own_), indent_(indent), text_(&text) {}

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
  char* LineStart(char* p);
  char* MemberStart(char* p, std::string_view key);
  size_t LineRoom(std::string_view key) const;
  TextBuffer own_;  // for a std::string caller
  TextBuffer& out_;
  int indent_;
  std::string* text_ = nullptr;
  std::vector<Level> levels_;
};

// [SECTION] Reading

using Element = simdjson::dom::element;
using Object = simdjson::dom::object;
using Array = simdjson::dom::array;

// Deeper texts are refused: a record list inside a record inside a fetch reply is six deep.
inline constexpr size_t kMaxDepth = 64;

// One parsed text; the elements it hands out are valid while it lives. Parsers are reused per
// thread, so a load of many lists allocates their buffers once.
class Document {
 public:
  Document();
  ~Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  // False (reason in *error) unless the text is one JSON value in valid UTF-8, nested at most
  // kMaxDepth deep, with every number in range of a 64-bit integer or a double.
  bool Parse(std::string_view text, std::string* error = nullptr);
  Element root() const { return root_; }

 private:
  std::unique_ptr<simdjson::dom::parser> parser_;
  Element root_;
};

// Reads records member by member. A member of the wrong kind or out of range leaves its field as
// it was (a new record's default) and is noted; a record that is not an object is a new record
// with its defaults, noted too. Unknown members are skipped; null or absent ones leave the field.
class Reader {
 public:
  // One line per default taken, naming the record index and the member:
  // "record 5, member 'soul': not an integer" (nested lists: "record 0, member 'ListHeroInfo',
  // record 2, member 'soul': ...").
  const std::vector<std::string>& notes() const { return notes_; }

  void Read(Element v, const char* key, int& out) {
    // The commonest member: a plain integer in range, read here; the rest is noted below.
    int64_t i;
    if (v.get_int64().get(i) == simdjson::SUCCESS && i >= INT32_MIN && i <= INT32_MAX)
      out = static_cast<int>(i);
    else if (!v.is_null())
      NoteNotInt(key, v);
  }
  void Read(Element v, const char* key, float& out);
  void Read(Element v, const char* key, std::string& out);
  void Read(Element v, const char* key, std::vector<int>& out);
  template <class T>
  void Read(Element v, const char* key, RecordList<T>& out) {
    if (v.is_null()) return;
    Array a;
    if (v.get_array().get(a) != simdjson::SUCCESS) return Note(key, "not an array");
    out = List<T>(a, key);
  }

  // A record inside a record.
  template <class T>
  void Read(Element v, const char* key, T& record) {
    if (v.is_null()) return;
    Object o;
    if (v.get_object().get(o) != simdjson::SUCCESS) return Note(key, "not an object");
    path_.push_back({key, kNoIndex});
    ReadJson(*this, o, record);
    path_.pop_back();
  }

  // Every element of `a` as a record, in order. `key`: the member holding the list, for the notes.
  template <class T>
  RecordList<T> List(Array a, const char* key = nullptr) {
    RecordList<T> out;
    out.reserve(a.size());
    path_.push_back({key, 0});
    for (Element e : a) {
      auto r = std::make_shared<T>();
      Object o;
      if (e.get_object().get(o) == simdjson::SUCCESS)
        ReadJson(*this, o, *r);
      else
        Note(nullptr, "not an object");
      out.push_back(std::move(r));
      ++path_.back().index;
    }
    path_.pop_back();
    return out;
  }

  // Notes that `key` (null: the record itself) kept its value, and why.
  void Note(const char* key, const char* why);

 private:
  void NoteNotInt(const char* key, Element v);
  static constexpr size_t kNoIndex = static_cast<size_t>(-1);
  struct Step {
    const char* key;  // the member holding the list or record; null for a top-level list
    size_t index;     // the record being read; kNoIndex for a record that is not in a list
  };
  std::vector<Step> path_;
  std::vector<std::string> notes_;
};

// [SECTION] Reading On-Demand

// An object of the On-Demand parser, in a type of ours that record headers can name.
struct OnDemandObject {
  simdjson::ondemand::object value;
};

// Reads a record list in the writer's own form through simdjson's On-Demand parser, which reads each
// member where it lies instead of building a document first. It reads only what it can read
// plainly: every member a field of its record, of the field's kind and in range. The first thing it
// cannot (an unknown, null or escaped member name, a value of another kind, a parser error, a
// damaged or truncated text) ends the read with false: the caller drops what was read and reads
// the text with Reader, whose rules alone decide what such a text yields and which notes it gets.
// One read at a time on a thread (its parser and its padded copy of the text are kept for reuse).
class OnDemandReader {
 public:
  using Value = simdjson::ondemand::value;

  bool Read(Value& v, int& out) {
    int64_t i;
    if (v.get_int64().get(i) != simdjson::SUCCESS || i < INT32_MIN || i > INT32_MAX) return false;
    out = static_cast<int>(i);
    return true;
  }
  bool Read(Value& v, float& out);
  bool Read(Value& v, std::string& out);
  bool Read(Value& v, std::vector<int>& out);
  template <class T>
  bool Read(Value& v, RecordList<T>& out) {
    simdjson::ondemand::array a;
    return v.get_array().get(a) == simdjson::SUCCESS && List(a, out);
  }
  template <class T>
  bool Read(Value& v, T& record) {
    OnDemandObject o;
    return v.get_object().get(o.value) == simdjson::SUCCESS && ReadJson(*this, o, record);
  }

  // Every element of `a` as a record, appended to `out` in order.
  template <class T>
  bool List(simdjson::ondemand::array& a, RecordList<T>& out) {
    for (auto element : a) {
      OnDemandObject o;
      if (element.get_object().get(o.value) != simdjson::SUCCESS) return false;
      auto r = std::make_shared<T>();
      if (!ReadJson(*this, o, *r)) return false;
      out.push_back(std::move(r));
    }
    return true;
  }

  // The records of a wrapper text: an object whose one member is "Items", a list of records.
  template <class T>
  bool Items(std::string_view text, RecordList<T>& out) {
    simdjson::ondemand::document doc;
    simdjson::ondemand::object top;
    if (!Start(text, doc) || doc.get_object().get(top) != simdjson::SUCCESS) return false;
    bool read = false;
    for (auto member : top) {
      simdjson::ondemand::field f;
      if (read || std::move(member).get(f) != simdjson::SUCCESS || !f.key().unsafe_is_equal("Items")) return false;
      simdjson::ondemand::array items;
      if (f.value().get_array().get(items) != simdjson::SUCCESS || !List(items, out)) return false;
      read = true;
    }
    return read && AtEnd(doc);
  }

 private:
  bool Start(std::string_view text, simdjson::ondemand::document& doc);
  static bool AtEnd(simdjson::ondemand::document& doc);
};

// Writes `text` as a JSON string (quotes and escapes as the serialiser writes them).
void WriteString(TextBuffer& out, const std::string& text);
void WriteString(std::string& out, const std::string& text);

}  // namespace recjson
