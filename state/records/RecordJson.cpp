#include "state/records/RecordJson.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace recjson {

namespace {

bool IsUtf8(const std::string& s);

const Json* Member(const Json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return nullptr;
  return &*it;
}

[[noreturn]] void WrongType(const char* key, const char* expected) {
  throw RecordJsonError(std::string("member '") + key + "' is not " + expected);
}

int ToInt(const Json& v, const char* key) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) WrongType(key, "a 32-bit integer");
    return static_cast<int>(u);
  }
  if (v.is_number_integer()) {
    const auto s = v.get<int64_t>();
    if (s < std::numeric_limits<int32_t>::min() || s > std::numeric_limits<int32_t>::max())
      WrongType(key, "a 32-bit integer");
    return static_cast<int>(s);
  }
  WrongType(key, "an integer");
}

}  // namespace

void RequireObject(const Json& j, const char* what) {
  if (!j.is_object()) throw RecordJsonError(std::string(what) + " is not a JSON object");
}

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

void Read(const Json& j, const char* key, int& out) {
  if (const Json* v = Member(j, key)) out = ToInt(*v, key);
}

void Read(const Json& j, const char* key, float& out) {
  if (const Json* v = Member(j, key)) {
    if (!v->is_number()) WrongType(key, "a number");
    out = static_cast<float>(v->get<double>());
  }
}

void Read(const Json& j, const char* key, std::string& out) {
  if (const Json* v = Member(j, key)) {
    if (!v->is_string()) WrongType(key, "a string");
    out = v->get<std::string>();
  }
}

void Read(const Json& j, const char* key, std::vector<int>& out) {
  if (const Json* v = Member(j, key)) {
    if (!v->is_array()) WrongType(key, "an array of integers");
    std::vector<int> values;
    values.reserve(v->size());
    for (const auto& e : *v) values.push_back(ToInt(e, key));
    out = std::move(values);
  }
}

// [SECTION] Writer

namespace {
// A line break followed by the indentation of the deepest ordinary line, cut to length as needed.
constexpr size_t kMaxIndent = 256;
constexpr auto kLineBreak = [] {
  std::array<char, 1 + kMaxIndent> text{};
  text.fill(' ');
  text[0] = '\n';
  return text;
}();
}  // namespace

void Writer::Open(char c, bool isArray) {
  out_.push_back(c);
  levels_.push_back({isArray, true});
}

void Writer::Close(char c) {
  const bool empty = levels_.back().empty;
  levels_.pop_back();
  if (!empty && indent_ >= 0) Newline(levels_.size());
  out_.push_back(c);
}

void Writer::Newline(size_t depth) {
  size_t n = depth * static_cast<size_t>(indent_);
  if (n <= kMaxIndent) {
    out_.append(kLineBreak.data(), 1 + n);
    return;
  }
  out_.push_back('\n');
  for (; n > kMaxIndent; n -= kMaxIndent) out_.append(kLineBreak.data() + 1, kMaxIndent);
  out_.append(kLineBreak.data() + 1, n);
}

void Writer::Separator() {
  Level& level = levels_.back();
  if (!level.empty) out_.push_back(',');
  level.empty = false;
  if (indent_ >= 0) Newline(levels_.size());
}

void Writer::Element() { Separator(); }

// Writes the start of a member (separator, line break, indentation, quoted name, colon) at p and
// returns the end. The caller has made room: LineRoom(key) bytes.
char* Writer::MemberStart(char* p, std::string_view key) {
  Level& level = levels_.back();
  if (!level.empty) *p++ = ',';
  level.empty = false;
  if (indent_ >= 0) {
    const size_t spaces = levels_.size() * static_cast<size_t>(indent_);
    *p++ = '\n';
    std::memset(p, ' ', spaces);
    p += spaces;
  }
  *p++ = '"';
  std::memcpy(p, key.data(), key.size());
  p += key.size();
  *p++ = '"';
  *p++ = ':';
  if (indent_ >= 0) *p++ = ' ';
  return p;
}

size_t Writer::LineRoom(std::string_view key) const {
  return (indent_ >= 0 ? levels_.size() * static_cast<size_t>(indent_) : 0) + key.size() + 6;
}

void Writer::Key(std::string_view key) {
  const size_t start = out_.size();
  out_.resize(start + LineRoom(key));
  char* end = MemberStart(out_.data() + start, key);
  out_.resize(static_cast<size_t>(end - out_.data()));
}

void Writer::Field(std::string_view key, int value) {
  const size_t start = out_.size();
  out_.resize(start + LineRoom(key) + 11);  // and up to 11 characters of digits
  char* p = MemberStart(out_.data() + start, key);
  char* end = std::to_chars(p, p + 11, value).ptr;
  out_.resize(static_cast<size_t>(end - out_.data()));
}

void Writer::Value(int v) {
  char buf[16];
  const char* end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  out_.append(buf, static_cast<size_t>(end - buf));
}

void Writer::Value(float v) { out_.append(Json(FloatToJsonNumber(v)).dump()); }

void Writer::Value(const std::string& v) { WriteString(out_, v); }

void Writer::Value(const std::vector<int>& v) {
  BeginArray();
  for (int e : v) {
    Element();
    Value(e);
  }
  EndArray();
}

namespace {

// Well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsUtf8(const std::string& s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const auto* end = p + s.size();
  while (p < end) {
    if (end - p >= 8) {  // ASCII, the usual case, a word at a time
      uint64_t w;
      std::memcpy(&w, p, sizeof w);
      if ((w & 0x8080808080808080ULL) == 0) {
        p += 8;
        continue;
      }
    }
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    int n;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF)
      n = 1;
    else if (c == 0xE0)
      n = 2, lo = 0xA0;
    else if (c == 0xED)
      n = 2, hi = 0x9F;
    else if (c >= 0xE1 && c <= 0xEF)
      n = 2;
    else if (c == 0xF0)
      n = 3, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3)
      n = 3;
    else if (c == 0xF4)
      n = 3, hi = 0x8F;
    else
      return false;
    if (end - p <= n) return false;
    if (p[1] < lo || p[1] > hi) return false;
    for (int i = 2; i <= n; ++i)
      if (p[i] < 0x80 || p[i] > 0xBF) return false;
    p += n + 1;
  }
  return true;
}

}  // namespace

// [SECTION] Reader

void Reader::Syntax(const char* what) const {
  throw RecordJsonError(std::string("not valid JSON (") + what + " at offset " + std::to_string(pos_) + ")");
}

void Reader::Expect(char c) {
  if (Peek() != c) Syntax("unexpected character");
  ++pos_;
}

void Reader::BeginObject(const char* what) {
  if (Peek() != '{') {
    SkipValue();  // a well-formed value of another kind is a type error, not a syntax error
    throw RecordJsonError(std::string(what) + " is not a JSON object");
  }
  ++pos_;
  first_.push_back(true);
}

bool Reader::NextKey(std::string_view& key) {
  char c = Peek();
  if (c == '}') {
    ++pos_;
    first_.pop_back();
    return false;
  }
  if (!first_.back()) {
    if (c != ',') Syntax("expected ',' or '}'");
    ++pos_;
    c = Peek();
  }
  first_.back() = false;
  if (c != '"') Syntax("expected a member name");
  // Member names are almost always plain: take them from the text without a copy.
  const char* const text = text_.data();
  const char* const stop = text + text_.size();
  const char* const start = text + pos_ + 1;
  const char* p = start;
#if defined(__SSE2__)
  // Names are short: one block of 16 usually holds the whole name and its closing quote.
  while (stop - p >= 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i special = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('"')), _mm_cmpeq_epi8(block, _mm_set1_epi8('\\'))),
        _mm_cmpeq_epi8(_mm_min_epu8(block, _mm_set1_epi8(0x1F)), block));  // bytes below 0x20
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(special));
    if (mask != 0) {
      p += std::countr_zero(mask);
      break;
    }
    p += 16;
  }
#endif
  while (p < stop && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20) ++p;
  if (p < stop && *p == '"') {
    key = std::string_view(start, static_cast<size_t>(p - start));
    pos_ = static_cast<size_t>(p + 1 - text);
  } else {
    ParseString(key_);
    key = key_;
  }
  if (pos_ < text_.size() && text[pos_] == ':')  // the usual "name": with no space before the colon
    ++pos_;
  else
    Expect(':');
  return true;
}

void Reader::BeginArray(const char* key) {
  if (Peek() != '[') {
    SkipValue();
    throw RecordJsonError(std::string("member '") + key + "' is not an array");
  }
  ++pos_;
  first_.push_back(true);
}

bool Reader::NextElement() {
  const char c = Peek();
  if (c == ']') {
    ++pos_;
    first_.pop_back();
    return false;
  }
  if (!first_.back()) {
    if (c != ',') Syntax("expected ',' or ']'");
    ++pos_;
  }
  first_.back() = false;
  return true;
}

bool Reader::TakeNull() {
  if (Peek() != 'n') return false;
  if (text_.substr(pos_, 4) != "null") Syntax("bad literal");
  pos_ += 4;
  return true;
}

void Reader::End() {
  SkipSpace();
  if (pos_ != text_.size()) Syntax("text after the value");
}

void Reader::ParseString(std::string& out) {
  out.clear();
  Expect('"');
  while (true) {
    // Copy the plain run up to the next quote or escape in one go.
    const size_t start = pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) break;
      ++pos_;
    }
    out.append(text_.data() + start, pos_ - start);
    if (pos_ >= text_.size()) Syntax("unterminated string");
    const char c = text_[pos_++];
    if (c == '"') break;
    if (c != '\\') Syntax("control character in a string");
    if (pos_ >= text_.size()) Syntax("unterminated string");
    const char e = text_[pos_++];
    switch (e) {
      case '"':
        out.push_back('"');
        break;
      case '\\':
        out.push_back('\\');
        break;
      case '/':
        out.push_back('/');
        break;
      case 'b':
        out.push_back('\b');
        break;
      case 'f':
        out.push_back('\f');
        break;
      case 'n':
        out.push_back('\n');
        break;
      case 'r':
        out.push_back('\r');
        break;
      case 't':
        out.push_back('\t');
        break;
      case 'u': {
        auto hex4 = [&]() -> uint32_t {
          if (pos_ + 4 > text_.size()) Syntax("short \\u escape");
          uint32_t v = 0;
          for (int i = 0; i < 4; ++i) {
            const char h = text_[pos_++];
            v <<= 4;
            if (h >= '0' && h <= '9')
              v |= static_cast<uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f')
              v |= static_cast<uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
              v |= static_cast<uint32_t>(h - 'A' + 10);
            else
              Syntax("bad \\u escape");
          }
          return v;
        };
        uint32_t cp = hex4();
        if (cp >= 0xDC00 && cp <= 0xDFFF) Syntax("lone low surrogate");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          if (text_.substr(pos_, 2) != "\\u") Syntax("lone high surrogate");
          pos_ += 2;
          const uint32_t lo = hex4();
          if (lo < 0xDC00 || lo > 0xDFFF) Syntax("bad surrogate pair");
          cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
        }
        if (cp < 0x80) {
          out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
          out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
          out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
          out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
          out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
          out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
          out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
          out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
          out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
          out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
        break;
      }
      default:
        Syntax("bad escape");
    }
  }
}

// The text of a JSON number (grammar checked), at the current position.
std::string_view Reader::NumberText(bool* integral) {
  SkipSpace();
  const size_t start = pos_;
  auto digit = [&] { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; };
  if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
  if (!digit()) Syntax("bad number");
  if (text_[pos_] == '0')
    ++pos_;
  else
    while (digit()) ++pos_;
  if (pos_ < text_.size() && (text_[pos_] == '.' || text_[pos_] == 'e' || text_[pos_] == 'E') && integral)
    *integral = false;
  if (pos_ < text_.size() && text_[pos_] == '.') {
    ++pos_;
    if (!digit()) Syntax("bad number");
    while (digit()) ++pos_;
  }
  if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    ++pos_;
    if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
    if (!digit()) Syntax("bad number");
    while (digit()) ++pos_;
  }
  return text_.substr(start, pos_ - start);
}

void Reader::SkipValue() { SkipDepth(0); }

void Reader::SkipDepth(int depth) {
  if (depth > 512) Syntax("nested too deeply");
  const char c = Peek();
  if (c == '{') {
    ++pos_;
    first_.push_back(true);
    std::string_view key;
    while (NextKey(key)) SkipDepth(depth + 1);
  } else if (c == '[') {
    ++pos_;
    first_.push_back(true);
    while (NextElement()) SkipDepth(depth + 1);
  } else if (c == '"') {
    std::string ignored;
    ParseString(ignored);
  } else if (c == 't' || c == 'f' || c == 'n') {
    const std::string_view word = c == 't' ? "true" : c == 'f' ? "false" : "null";
    if (text_.substr(pos_, word.size()) != word) Syntax("bad literal");
    pos_ += word.size();
  } else {
    NumberText();
  }
}

void Reader::Read(const char* key, int& out) {
  // Most values are short plain integers: read those in one pass. Anything else (null, a fraction,
  // an exponent, a long or malformed number, another kind of value) takes the general path below.
  SkipSpace();
  const char* const end = text_.data() + text_.size();
  const char* p = text_.data() + pos_;
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  const char* const digits = p;
  if (p < end && *p >= '0' && *p <= '9') {
    if (*p == '0')
      ++p;
    else
      while (p < end && *p >= '0' && *p <= '9' && p - digits < 11) ++p;
    const bool more = p < end && ((*p >= '0' && *p <= '9') || *p == '.' || *p == 'e' || *p == 'E');
    if (!more) {
      int64_t v = 0;
      for (const char* d = digits; d < p; ++d) v = v * 10 + (*d - '0');
      if (negative) v = -v;
      pos_ = static_cast<size_t>(p - text_.data());
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        WrongType(key, "a 32-bit integer");
      out = static_cast<int>(v);
      return;
    }
  }
  if (TakeNull()) return;
  const char c = Peek();
  if (c != '-' && (c < '0' || c > '9')) {
    SkipValue();
    WrongType(key, "an integer");
  }
  bool integral = true;
  const std::string_view num = NumberText(&integral);
  if (!integral) WrongType(key, "an integer");
  int64_t v = 0;
  const auto res = std::from_chars(num.data(), num.data() + num.size(), v);
  if (res.ec != std::errc() || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    WrongType(key, "a 32-bit integer");
  out = static_cast<int>(v);
}

void Reader::Read(const char* key, float& out) {
  if (TakeNull()) return;
  const char c = Peek();
  if (c != '-' && (c < '0' || c > '9')) {
    SkipValue();
    WrongType(key, "a number");
  }
  const std::string_view num = NumberText();
  double v = 0;
  std::from_chars(num.data(), num.data() + num.size(), v);  // out of range: v stays as parsed
  out = static_cast<float>(v);
}

void Reader::Read(const char* key, std::string& out) {
  if (TakeNull()) return;
  if (Peek() != '"') {
    SkipValue();
    WrongType(key, "a string");
  }
  std::string value;
  ParseString(value);
  if (!IsUtf8(value)) Syntax("string is not UTF-8");
  out = std::move(value);
}

void Reader::Read(const char* key, std::vector<int>& out) {
  if (TakeNull()) return;
  if (Peek() != '[') {
    SkipValue();
    WrongType(key, "an array of integers");
  }
  std::vector<int> values;
  BeginArray(key);
  while (NextElement()) {
    int v = 0;
    if (Peek() == 'n') WrongType(key, "an array of integers");
    Read(key, v);
    values.push_back(v);
  }
  out = std::move(values);
}

void WriteString(std::string& out, const std::string& text) {
  if (!IsUtf8(text)) {
    // Rare: let the serialiser place its replacement characters.
    out.append(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace));
    return;
  }
  static const char* const kHex = "0123456789abcdef";
  out.push_back('"');
  // Plain runs (most texts are one) are copied whole; only the characters below need escaping.
  const char* run = text.data();
  const char* const end = run + text.size();
  for (const char* p = run; p < end; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(run, static_cast<size_t>(p - run));
    run = p + 1;
    switch (c) {
      case '"':
        out.append("\\\"");
        break;
      case '\\':
        out.append("\\\\");
        break;
      case '\b':
        out.append("\\b");
        break;
      case '\f':
        out.append("\\f");
        break;
      case '\n':
        out.append("\\n");
        break;
      case '\r':
        out.append("\\r");
        break;
      case '\t':
        out.append("\\t");
        break;
      default:
        out.append("\\u00");
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 0xF]);
    }
  }
  out.append(run, static_cast<size_t>(end - run));
  out.push_back('"');
}

}  // namespace recjson
