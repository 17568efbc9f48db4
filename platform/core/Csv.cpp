#include "platform/core/Csv.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <locale>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <utility>

#include "platform/core/Log.h"

namespace gk {

// [SECTION] Scanning

namespace {

// Character classes of the scanners: 1 ends an unquoted cell (',', '\r', '\n'), 2 is a quote.
struct CharClasses {
  unsigned char of[256] = {};
  constexpr CharClasses() {
    of[static_cast<unsigned char>(',')] = 1;
    of[static_cast<unsigned char>('\r')] = 1;
    of[static_cast<unsigned char>('\n')] = 1;
    of[static_cast<unsigned char>('"')] = 2;
  }
};
constexpr CharClasses kClass;

inline unsigned ClassOf(char c) { return kClass.of[static_cast<unsigned char>(c)]; }

// First ',', '\r', '\n' or '"' in [p, end), or end. Bytes up to `readable` may be loaded (the caller's
// buffer goes on past `end`); cells are short, so one 16-byte step usually finds the stop.
inline const char* FindStop(const char* p, const char* end, const char* readable) {
#if defined(__SSE2__)
  const __m128i comma = _mm_set1_epi8(','), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n'),
                quote = _mm_set1_epi8('"');
  while (p < end && p + 16 <= readable) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, comma), _mm_cmpeq_epi8(v, cr)),
                                     _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, quote)));
    const int mask = _mm_movemask_epi8(hit);
    if (mask != 0) {
      const char* at = p + __builtin_ctz(static_cast<unsigned>(mask));
      return at < end ? at : end;
    }
    p += 16;
  }
#endif
  (void)readable;
  while (p < end && ClassOf(*p) == 0) ++p;
  return p < end ? p : end;
}

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Position just past the line end at `pos` (CRLF counts as one).
size_t SkipLineEnd(std::string_view text, size_t pos) {
  if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') return pos + 2;
  return pos + 1;
}

size_t NextLine(std::string_view text, size_t pos) {
  while (pos < text.size() && !IsLineEnd(text[pos])) ++pos;
  return pos < text.size() ? SkipLineEnd(text, pos) : pos;
}

void Warn(std::string_view source, int line, std::string_view what) {
  LogWarning(std::string(source) + ":" + std::to_string(line) + ": " + std::string(what) + "; row skipped");
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// [SECTION] Records

CsvCursor::CsvCursor(std::string_view text, std::string_view source, CsvOptions options)
    : text_(text), source_(source), options_(options) {
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

void CsvCursor::SkipBrokenRecord(size_t recordStart, int recordLine) {
  pos_ = NextLine(text_, recordStart);
  nextLine_ = recordLine + 1;
}

bool CsvCursor::Next() {
  while (pos_ < text_.size()) {
    if (ReadRecord()) return true;
  }
  cells_.clear();
  raw_ = {};
  return false;
}

// Reads what starts at pos_: a blank or comment line (false), a broken record (logged, false) or a
// record (true).
bool CsvCursor::ReadRecord() {
  const std::string_view text = text_;
  const size_t n = text.size();
  const char* const data = text.data();
  size_t pos = pos_;
  if (IsLineEnd(text[pos])) {
    pos_ = SkipLineEnd(text, pos);
    ++nextLine_;
    return false;
  }
  if (options_.comments || options_.trim) {
    size_t first = pos;
    while (first < n && (text[first] == ' ' || text[first] == '\t')) ++first;
    const bool comment = options_.comments && first < n && text[first] == '#';
    const bool blank = options_.trim && (first == n || IsLineEnd(text[first]));
    if (comment || blank) {
      pos_ = NextLine(text, pos);
      ++nextLine_;
      return false;
    }
  }
  const size_t recordStart = pos;
  const int recordLine = nextLine_;
  int line = recordLine;
  cells_.clear();
  unfolded_.clear();
  copied_.clear();

  for (;;) {
    if (pos < n && text[pos] == '"') {
      ++pos;
      const size_t from = pos;
      bool plain = true;  // no doubled quote, no line break: the cell is a view of the text
      std::string cell;
      bool closed = false;
      while (pos < n) {
        const char* stop = FindStop(data + pos, data + n, data + n);
        const size_t at = static_cast<size_t>(stop - data);
        if (!plain) cell.append(data + pos, at - pos);
        pos = at;
        if (pos >= n) break;
        const char c = text[pos];
        if (c == ',') {
          if (!plain) cell += c;
          ++pos;
          continue;
        }
        if (c == '"') {
          if (pos + 1 < n && text[pos + 1] == '"') {
            if (plain) {
              cell.assign(data + from, pos - from);
              plain = false;
            }
            cell += '"';
            pos += 2;
            continue;
          }
          closed = true;
          break;
        }
        // a line break inside the quotes
        if (plain) {
          cell.assign(data + from, pos - from);
          plain = false;
        }
        cell += '\n';
        pos = SkipLineEnd(text, pos);
        ++line;
      }
      if (!closed) {
        // Most likely a stray quote: give up on this row only and read on from the next line.
        Warn(source_, recordLine, "quote never closed");
        SkipBrokenRecord(recordStart, recordLine);
        return false;
      }
      const size_t to = pos;
      ++pos;
      if (pos < n && text[pos] != ',' && !IsLineEnd(text[pos])) {
        Warn(source_, line, "text after a closing quote");
        pos_ = NextLine(text, pos);
        nextLine_ = line + 1;
        return false;
      }
      if (plain) {
        cells_.emplace_back(data + from, to - from);
      } else {
        copied_.push_back(cells_.size());
        cells_.emplace_back();
        unfolded_.push_back(std::move(cell));
      }
    } else {
      size_t at = pos;
      for (;;) {
        at = static_cast<size_t>(FindStop(data + at, data + n, data + n) - data);
        if (at < n && text[at] == '"') {  // a quote inside an unquoted cell belongs to it
          ++at;
          continue;
        }
        break;
      }
      std::string_view cell(data + pos, at - pos);
      cells_.push_back(options_.trim ? TrimCsvCell(cell) : cell);
      pos = at;
    }
    if (pos < n && text[pos] == ',') {
      ++pos;
      continue;
    }
    break;
  }
  raw_ = text.substr(recordStart, pos - recordStart);
  if (pos < n) {
    pos = SkipLineEnd(text, pos);
    ++line;
  }
  for (size_t k = 0; k < copied_.size(); ++k) cells_[copied_[k]] = unfolded_[k];
  pos_ = pos;
  nextLine_ = line;
  line_ = recordLine;
  return true;
}

std::vector<CsvRecord> ParseCsvRecords(std::string_view text, std::string_view source, CsvOptions options) {
  std::vector<CsvRecord> records;
  for (CsvCursor in(text, source, options); in.Next();) {
    CsvRecord& r = records.emplace_back();
    r.line = in.Line();
    r.cells.assign(in.Cells().begin(), in.Cells().end());
  }
  return records;
}

// [SECTION] Grid

bool CsvGrid::Has(int column, int row) const {
  if (column < 0 || row < 0 || row + 1 >= static_cast<int>(lineStart_.size())) return false;
  return static_cast<uint32_t>(column) < lineStart_[row + 1] - lineStart_[row];
}

std::optional<std::string_view> CsvGrid::Cell(int column, int row) const {
  if (!Has(column, row)) return std::nullopt;
  const size_t i = lineStart_[row] + column;
  const uint32_t begin = i == 0 ? 0 : ends_[i - 1];
  return std::string_view(text_.data() + begin, ends_[i] - begin);
}

namespace {

// Finds the next cell of `line` at or after `pos`, the way the table format has always been split:
//   1. before ',', '\r' or '\n' the cell is empty (a ',' is consumed; before '\r'/'\n' nothing is
//      consumed and the scan moves on one character);
//   2. a '"', then one or more characters each a non-quote or a doubled quote, then a '"': the cell is
//      the run between the quotes (the longest run that still finds its closing quote);
//   3. otherwise the longest run of characters other than ',', '\r', '\n'.
// A ',' right after the cell is consumed. Returns false at the end of the line. `quoted` tells whether
// the cell holds a '"' (and so may need its doubled quotes folded).
bool NextCell(std::string_view line, size_t& pos, size_t& begin, size_t& end, bool& quoted,
              const char* readable = nullptr) {
  const size_t n = line.size();
  if (pos >= n) return false;
  const char* d = line.data();
  const unsigned cls = ClassOf(d[pos]);
  if (cls == 1) {
    begin = end = pos;
    quoted = false;
    ++pos;  // the comma is consumed; after an empty match the scan steps past the '\r'/'\n'
    return true;
  }
  if (cls == 2) {
    size_t q = pos + 1;
    size_t tokens = 0;
    size_t lastPair = std::string_view::npos;  // start of the last "" with a token before it
    bool pairs = false;
    bool closed = false;
    while (q < n) {
      if (d[q] != '"') {
        ++q;
        ++tokens;
      } else if (q + 1 < n && d[q + 1] == '"') {
        if (tokens > 0) lastPair = q;
        pairs = true;
        q += 2;
        ++tokens;
      } else {
        closed = true;
        break;
      }
    }
    if (closed && tokens > 0) {
      begin = pos + 1;
      end = q;
      quoted = pairs;
      pos = q + 1;
      if (pos < n && d[pos] == ',') ++pos;
      return true;
    }
    if (!closed && lastPair != std::string_view::npos) {
      // The run reached the end without a closing quote: give back tokens up to the last doubled
      // quote, whose first half then closes the cell.
      begin = pos + 1;
      end = lastPair;
      quoted = true;
      pos = lastPair + 1;  // the second half of the pair starts the next cell
      return true;
    }
  }
  const char* lineEnd = d + n;
  if (readable == nullptr) readable = lineEnd;
  bool quote = false;
  const char* at = FindStop(d + pos, lineEnd, readable);
  while (at < lineEnd && *at == '"') {  // a quote inside an unquoted cell belongs to it
    quote = true;
    at = FindStop(at + 1, lineEnd, readable);
  }
  const size_t e = static_cast<size_t>(at - d);
  begin = pos;
  end = e;
  quoted = quote;
  pos = e;
  if (pos < n && d[pos] == ',') ++pos;
  return true;
}

// Copies `cell` to `out` with every "" folded to "; returns the end of the copy.
char* CopyFolded(char* out, std::string_view cell) {
  const char* p = cell.data();
  const char* end = p + cell.size();
  while (p < end) {
    const void* hit = std::memchr(p, '"', static_cast<size_t>(end - p));
    if (hit == nullptr) {
      std::memcpy(out, p, static_cast<size_t>(end - p));
      return out + (end - p);
    }
    const char* q = static_cast<const char*>(hit);
    std::memcpy(out, p, static_cast<size_t>(q - p + 1));  // up to and including the quote
    out += q - p + 1;
    p = q + 1;
    if (p < end && *p == '"') ++p;  // drop the second quote of a pair
  }
  return out;
}

}  // namespace

std::vector<std::string> SplitCsvLine(std::string_view line) {
  std::vector<std::string> cells;
  size_t pos = 0, b = 0, e = 0;
  bool quoted = false;
  while (NextCell(line, pos, b, e, quoted)) cells.emplace_back(line.substr(b, e - b));
  return cells;
}

CsvGrid SplitCsvGrid(std::string_view csvText) {
  CsvGrid grid;
  if (csvText.size() >= UINT32_MAX / 2) {
    LogError("CSV text of " + std::to_string(csvText.size()) + " bytes is too large to read; ignored");
    return grid;
  }
  // The cells never hold more bytes than the text, so one buffer of its size takes them all (plus room
  // for the 16-byte copies of short cells).
  grid.text_.resize(csvText.size() + 16);
  char* const out0 = grid.text_.data();
  char* out = out0;
  const char* const textEnd = csvText.data() + csvText.size();
  std::vector<uint32_t>& ends = grid.ends_;
  ends.reserve(csvText.size() / 4 + 16);
  std::vector<uint32_t>& lineStart = grid.lineStart_;
  lineStart.reserve(csvText.size() / 32 + 16);
  size_t maxCells = 0;
  size_t start = 0;
  while (true) {
    const void* nl =
        start < csvText.size() ? std::memchr(csvText.data() + start, '\n', csvText.size() - start) : nullptr;
    const size_t stop = nl != nullptr ? static_cast<const char*>(nl) - csvText.data() : csvText.size();
    const std::string_view line = csvText.substr(start, stop - start);
    lineStart.push_back(static_cast<uint32_t>(ends.size()));
    size_t pos = 0, b = 0, e = 0;
    bool quoted = false;
    while (NextCell(line, pos, b, e, quoted, textEnd)) {
      if (!quoted) {
        const char* from = line.data() + b;
        const size_t n = e - b;
#if defined(__SSE2__)
        if (n <= 16 && from + 16 <= textEnd) {
          _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
        } else {
          std::memcpy(out, from, n);
        }
#else
        std::memcpy(out, from, n);
#endif
        out += n;
      } else {
        out = CopyFolded(out, line.substr(b, e - b));
      }
      ends.push_back(static_cast<uint32_t>(out - out0));
    }
    maxCells = std::max(maxCells, ends.size() - lineStart.back());
    if (nl == nullptr) break;
    start = stop + 1;
  }
  lineStart.push_back(static_cast<uint32_t>(ends.size()));
  grid.text_.resize(static_cast<size_t>(out - out0));
  grid.columns_ = static_cast<int>(maxCells) + 1;
  grid.rows_ = static_cast<int>(lineStart.size());  // lines + 1
  return grid;
}

// [SECTION] Numbers

bool ParseCsvInt(std::string_view text, int& out) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && IsWhite(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t digitsFrom = i;
  int64_t value = 0;
  while (i < n && IsDigit(text[i])) {
    value = value * 10 + (text[i++] - '0');
    if (value > int64_t{1} << 31) return false;
  }
  if (i == digitsFrom) return false;
  while (i < n && IsWhite(text[i])) ++i;
  if (i != n) return false;
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return false;
  out = static_cast<int>(value);
  return true;
}

namespace {

// The digits of a number cell, without white space, group separators and plus signs; short numbers
// stay on the stack.
class NumberText {
 public:
  void Add(char c) {
    if (size_ < sizeof(small_)) {
      small_[size_++] = c;
      return;
    }
    if (large_.empty()) large_.assign(small_, size_);
    large_ += c;
    ++size_;
  }
  const char* data() const { return large_.empty() ? small_ : large_.data(); }
  size_t size() const { return size_; }

 private:
  char small_[64];
  size_t size_ = 0;
  std::string large_;
};

}  // namespace

bool ParseCsvReal(std::string_view text, float& out) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && IsWhite(text[i])) ++i;
  NumberText number;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') number.Add('-');
    ++i;
  }
  size_t digits = 0;
  while (i < n && (IsDigit(text[i]) || (text[i] == ',' && digits > 0))) {
    if (text[i] != ',') {
      number.Add(text[i]);
      ++digits;
    }
    ++i;
  }
  if (i < n && text[i] == '.') {
    number.Add('.');
    ++i;
    while (i < n && IsDigit(text[i])) {
      number.Add(text[i++]);
      ++digits;
    }
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    number.Add('e');
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      if (text[i] == '-') number.Add('-');
      ++i;
    }
    size_t expDigits = 0;
    while (i < n && IsDigit(text[i])) {
      number.Add(text[i++]);
      ++expDigits;
    }
    if (expDigits == 0) return false;
  }
  while (i < n && IsWhite(text[i])) ++i;
  if (i != n) return false;

  const char* first = number.data();
  const char* last = first + number.size();
  float value = 0;
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Underflow reads as the nearest float (0 or a denormal); overflow is no number.
    double wide = 0;
    auto [p2, ec2] = std::from_chars(first, last, wide, std::chars_format::general);
    if (ec2 != std::errc() || p2 != last || !(std::fabs(wide) <= static_cast<double>(FLT_MAX))) return false;
    value = static_cast<float>(wide);
  } else if (ec != std::errc() || ptr != last) {
    return false;
  }
  if (!std::isfinite(value)) return false;
  out = value;
  return true;
}

void UseInvariantNumbers() {
  try {
    std::locale::global(std::locale(std::locale(), std::locale::classic(), std::locale::numeric));
  } catch (...) {
  }
  std::setlocale(LC_NUMERIC, "C");
}

// [SECTION] Cells

std::string_view TrimCsvCell(std::string_view cell) {
  while (!cell.empty() && IsWhite(cell.front())) cell.remove_prefix(1);
  while (!cell.empty() && IsWhite(cell.back())) cell.remove_suffix(1);
  return cell;
}

std::vector<std::string_view> SplitCsvList(std::string_view cell, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= cell.size(); ++i) {
    if (i < cell.size() && cell[i] != separator) continue;
    std::string_view part = TrimCsvCell(cell.substr(start, i - start));
    if (!part.empty()) parts.push_back(part);
    start = i + 1;
  }
  return parts;
}

}  // namespace gk
