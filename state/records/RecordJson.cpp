#include "state/records/RecordJson.h"

#include "platform/core/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace recjson {

double FloatToJsonNumber(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);  // written as null by the serialiser
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  double d = static_cast<double>(value);
  std::from_chars(buf, res.ptr, d);
  return d;
}

void Write(Json& j, const char* key, int value) { j[key] = value; }
void Write(Json& j, const char* key, float value) { j[key] = FloatToJsonNumber(value); }
void Write(Json& j, const char* key, const std::string& value) { j[key] = value; }
void Write(Json& j, const char* key, const std::vector<int>& value) {
  Json arr = Json::array();
  for (int v : value) arr.push_back(v);
  j[key] = std::move(arr);
}

// [SECTION] Writer

void TextBuffer::Grow(size_t n) {
  const size_t capacity = std::max({capacity_ * 2, size_ + n, size_t{4096}});
  auto data = std::make_unique_for_overwrite<char[]>(capacity);
  if (size_ != 0) std::memcpy(data.get(), data_.get(), size_);
  data_ = std::move(data);
  capacity_ = capacity;
}

namespace {
// A line break followed by the indentation of the deepest ordinary line, cut to length as needed.
constexpr size_t kMaxIndent = 256;
constexpr auto kLineBreak = [] {
  std::array<char, 1 + kMaxIndent> text{};
  text.fill(' ');
  text[0] = '\n';
  return text;
}();
// Line starts are copied in blocks of this size (at most kMaxIndent + 1).
constexpr size_t kBlock = 64;

// Copies n bytes; member names are short, and two overlapping words copy them without a call.
inline void CopyShort(char* to, const char* from, size_t n) {
  if (n >= 8 && n <= 16) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4 && n < 8) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else {
    std::memcpy(to, from, n);
  }
}
}  // namespace

void Writer::Open(char c, bool isArray) {
  out_.Append(c);
  levels_.push_back({isArray, true});
}

void Writer::Close(char c) {
  const bool empty = levels_.back().empty;
  levels_.pop_back();
  if (!empty && indent_ >= 0) Newline(levels_.size());
  out_.Append(c);
  if (text_ != nullptr && levels_.empty()) {
    text_->append(out_.view());
    out_.clear();
  }
}

void Writer::Newline(size_t depth) {
  size_t n = depth * static_cast<size_t>(indent_);
  if (n <= kMaxIndent) {
    out_.Append(kLineBreak.data(), 1 + n);
    return;
  }
  out_.Append('\n');
  for (; n > kMaxIndent; n -= kMaxIndent) out_.Append(kLineBreak.data() + 1, kMaxIndent);
  out_.Append(kLineBreak.data() + 1, n);
}

void Writer::Separator() {
  const size_t spaces = indent_ >= 0 ? levels_.size() * static_cast<size_t>(indent_) : 0;
  out_.Advance(LineStart(out_.Room(2 + spaces + kBlock)));
}

void Writer::Element() { Separator(); }

// Writes the start of a line (separator, line break, indentation) at p and returns the end. Short
// indentation is copied as one block of fixed size, so the caller's room covers kBlock more bytes.
char* Writer::LineStart(char* p) {
  Level& level = levels_.back();
  *p = ',';
  p += level.empty ? 0 : 1;
  level.empty = false;
  if (indent_ >= 0) {
    const size_t spaces = levels_.size() * static_cast<size_t>(indent_);
    if (spaces < kBlock) {
      std::memcpy(p, kLineBreak.data(), kBlock);
      p += 1 + spaces;
    } else {
      *p++ = '\n';
      std::memset(p, ' ', spaces);
      p += spaces;
    }
  }
  return p;
}

// Writes the start of a member (line start, quoted name, colon) at p and returns the end. The
// caller has made room: LineRoom(key) bytes.
char* Writer::MemberStart(char* p, std::string_view key) {
  p = LineStart(p);
  *p++ = '"';
  CopyShort(p, key.data(), key.size());
  p += key.size();
  std::memcpy(p, "\": ", 4);  // the space belongs to the indented form only
  return p + (indent_ >= 0 ? 3 : 2);
}

size_t Writer::LineRoom(std::string_view key) const {
  return (indent_ >= 0 ? levels_.size() * static_cast<size_t>(indent_) : 0) + key.size() + 6 + kBlock;
}

void Writer::Key(std::string_view key) { out_.Advance(MemberStart(out_.Room(LineRoom(key)), key)); }

void Writer::Field(std::string_view key, int value) {
  char* p = MemberStart(out_.Room(LineRoom(key) + 11), key);  // and up to 11 characters of digits
  out_.Advance(std::to_chars(p, p + 11, value).ptr);
}

void Writer::Value(int v) {
  char* p = out_.Room(11);
  out_.Advance(std::to_chars(p, p + 11, v).ptr);
}

void Writer::Value(float v) { out_.Append(Json(FloatToJsonNumber(v)).dump()); }

void Writer::Value(const std::string& v) { WriteString(out_, v); }

void Writer::Value(const std::vector<int>& v) {
  BeginArray();
  for (int e : v) {
    Element();
    Value(e);
  }
  EndArray();
}


// [SECTION] Reader

namespace {

// Parsers kept for reuse on this thread; a document takes one for its life.
std::vector<std::unique_ptr<simdjson::dom::parser>>& IdleParsers() {
  thread_local std::vector<std::unique_ptr<simdjson::dom::parser>> idle;
  return idle;
}

}  // namespace

Document::Document() {
  auto& idle = IdleParsers();
  if (idle.empty()) {
    parser_ = std::make_unique<simdjson::dom::parser>();
    // The depth limit; the text buffers grow as texts need. Allocating nothing cannot fail.
    (void)parser_->allocate(0, kMaxDepth);
  } else {
    parser_ = std::move(idle.back());
    idle.pop_back();
  }
}

Document::~Document() {
  auto& idle = IdleParsers();
  // A few are enough: the save reads one list at a time, the cloud one reply.
  if (idle.size() < 4) idle.push_back(std::move(parser_));
}

bool Document::Parse(std::string_view text, std::string* error) {
  const auto code = parser_->parse(text.data(), text.size()).get(root_);
  if (code == simdjson::SUCCESS) return true;
  if (error != nullptr) *error = simdjson::error_message(code);
  return false;
}

void Reader::Note(const char* key, const char* why) {
  std::string line;
  for (const Step& step : path_) {
    if (step.key != nullptr) line += (line.empty() ? "member '" : ", member '") + std::string(step.key) + "'";
    if (step.index != kNoIndex) line += (line.empty() ? "record " : ", record ") + std::to_string(step.index);
  }
  if (key != nullptr) line += (line.empty() ? "member '" : ", member '") + std::string(key) + "'";
  notes_.push_back(line + ": " + why);
}

namespace {

// The value as a 32-bit integer; false when it is another kind or out of range (`why` says which).
bool ToInt(Element v, int& out, const char*& why) {
  int64_t i = 0;
  switch (v.type()) {
    case simdjson::dom::element_type::INT64:
      i = v.get_int64().value_unsafe();
      if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) {
        why = "out of range of a 32-bit integer";
        return false;
      }
      out = static_cast<int>(i);
      return true;
    case simdjson::dom::element_type::UINT64:
      why = "out of range of a 32-bit integer";
      return false;
    default:
      why = "not an integer";
      return false;
  }
}

}  // namespace

void Reader::NoteNotInt(const char* key, Element v) {
  int ignored = 0;
  const char* why = "not an integer";
  ToInt(v, ignored, why);
  Note(key, why);
}

void Reader::Read(Element v, const char* key, float& out) {
  if (v.is_null()) return;
  double d = 0;
  if (v.get_double().get(d) != simdjson::SUCCESS) return Note(key, "not a number");
  if (std::fabs(d) > std::numeric_limits<float>::max()) return Note(key, "out of range of a float");
  out = static_cast<float>(d);
}

void Reader::Read(Element v, const char* key, std::string& out) {
  if (v.is_null()) return;
  std::string_view text;
  if (v.get_string().get(text) != simdjson::SUCCESS) return Note(key, "not a string");
  out.assign(text.data(), text.size());
}

void Reader::Read(Element v, const char* key, std::vector<int>& out) {
  if (v.is_null()) return;
  Array a;
  if (v.get_array().get(a) != simdjson::SUCCESS) return Note(key, "not an array of integers");
  std::vector<int> values;
  values.reserve(a.size());
  for (Element e : a) {
    int value = 0;
    const char* why = nullptr;
    if (!ToInt(e, value, why)) return Note(key, "not an array of 32-bit integers");
    values.push_back(value);
  }
  out = std::move(values);
}

// [SECTION] Reading On-Demand

bool OnDemandReader::Read(Value& v, float& out) {
  // The writer writes every float with a fraction or an exponent; other numbers go to Reader.
  simdjson::ondemand::number_type type;
  double d = 0;
  if (v.get_number_type().get(type) != simdjson::SUCCESS ||
      type != simdjson::ondemand::number_type::floating_point_number || v.get_double().get(d) != simdjson::SUCCESS ||
      std::fabs(d) > std::numeric_limits<float>::max())
    return false;
  out = static_cast<float>(d);
  return true;
}

bool OnDemandReader::Read(Value& v, std::string& out) {
  std::string_view text;
  if (v.get_string().get(text) != simdjson::SUCCESS) return false;
  out.assign(text.data(), text.size());
  return true;
}

bool OnDemandReader::Read(Value& v, std::vector<int>& out) {
  simdjson::ondemand::array a;
  if (v.get_array().get(a) != simdjson::SUCCESS) return false;
  out.clear();  // a field of a new record: on failure the record is dropped
  for (auto element : a) {
    Value e;
    int value = 0;
    if (std::move(element).get(e) != simdjson::SUCCESS || !Read(e, value)) return false;
    out.push_back(value);
  }
  return true;
}

namespace {

struct OnDemandParser {
  simdjson::ondemand::parser parser;
  TextBuffer text;  // the text being read, followed by its padding
  OnDemandParser() { (void)parser.allocate(0, kMaxDepth); }  // allocating nothing cannot fail
};

}  // namespace

bool OnDemandReader::Start(std::string_view text, simdjson::ondemand::document& doc) {
  thread_local OnDemandParser p;
  p.text.clear();
  p.text.Append(text);
  // The parser may read the padding: zeros, never a bracket left there by an earlier text.
  std::memset(p.text.Room(simdjson::SIMDJSON_PADDING), 0, simdjson::SIMDJSON_PADDING);
  return p.parser.iterate(p.text.view().data(), text.size(), text.size() + simdjson::SIMDJSON_PADDING).get(doc) ==
         simdjson::SUCCESS;
}

bool OnDemandReader::AtEnd(simdjson::ondemand::document& doc) {
  return doc.current_location().error() == simdjson::OUT_OF_BOUNDS;
}

void WriteString(std::string& out, const std::string& text) {
  TextBuffer buffer;
  WriteString(buffer, text);
  out.append(buffer.view());
}

void WriteString(TextBuffer& out, const std::string& text) {
  if (!gk::IsValidUtf8(text)) {
    // Rare: let the serialiser place its replacement characters.
    out.Append(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace));
    return;
  }
  static const char* const kHex = "0123456789abcdef";
  out.Append('"');
  // Plain runs (most texts are one) are copied whole; only the characters below need escaping.
  const char* run = text.data();
  const char* const end = run + text.size();
  for (const char* p = run; p < end; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.Append(run, static_cast<size_t>(p - run));
    run = p + 1;
    switch (c) {
      case '"':
        out.Append("\\\"");
        break;
      case '\\':
        out.Append("\\\\");
        break;
      case '\b':
        out.Append("\\b");
        break;
      case '\f':
        out.Append("\\f");
        break;
      case '\n':
        out.Append("\\n");
        break;
      case '\r':
        out.Append("\\r");
        break;
      case '\t':
        out.Append("\\t");
        break;
      default:
        out.Append("\\u00");
        out.Append(kHex[c >> 4]);
        out.Append(kHex[c & 0xF]);
    }
  }
  out.Append(run, static_cast<size_t>(end - run));
  out.Append('"');
}

}  // namespace recjson
