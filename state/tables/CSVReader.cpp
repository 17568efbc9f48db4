#include "state/tables/CSVReader.h"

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
#include <string>
#include <utility>

#include "platform/core/Log.h"

std::vector<DataStage> CSVReader::dataStage;
std::vector<StatHeroes> CSVReader::dataHeroes;
std::vector<StatDragons> CSVReader::dataDragons;
std::vector<DataMission> CSVReader::dataMission;
std::vector<DataMission> CSVReader::dataMissionDaily;
std::vector<Items> CSVReader::dataItems;
std::vector<InfoSkillHero> CSVReader::dataSkills;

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

// [SECTION] Cell splitter

namespace {

// Character classes of the splitter: 1 ends an unquoted cell (',', '\r', '\n'), 2 is a quote.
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

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
  std::vector<std::string> cells;
  size_t pos = 0, b = 0, e = 0;
  bool quoted = false;
  while (NextCell(line, pos, b, e, quoted)) cells.emplace_back(line.substr(b, e - b));
  return cells;
}

CsvGrid CSVReader::SplitCsvGrid(std::string_view csvText) {
  CsvGrid grid;
  if (csvText.size() >= UINT32_MAX / 2) {
    gk::LogError("CSV text of " + std::to_string(csvText.size()) + " bytes is too large to read; ignored");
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

std::vector<std::array<int, 2>> CSVReader::GetIndexData(std::string_view data, const CsvGrid& grid) {
  std::vector<std::array<int, 2>> found;
  for (int y = 0; y < grid.Rows() - 1; ++y) {
    for (int x = 0; x < grid.Columns() - 1; ++x) {
      auto cell = grid.Cell(x, y);
      if (cell && *cell == data) found.push_back({x, y});
    }
  }
  return found;
}

void CSVReader::DebugOutputGrid(const CsvGrid& grid) {
  std::string out;
  for (int y = 0; y < grid.Rows() - 1; ++y) {
    for (int x = 0; x < grid.Columns() - 1; ++x) {
      if (auto cell = grid.Cell(x, y)) out += *cell;
      out += '|';
    }
    out += '\n';
  }
  gk::LogDebug(out);
}

// [SECTION] Numbers

bool CSVReader::ParseInt(std::string_view text, int& out) {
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

bool CSVReader::ParseReal(std::string_view text, float& out) {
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

void CSVReader::UseInvariantNumbers() {
  try {
    std::locale::global(std::locale(std::locale(), std::locale::classic(), std::locale::numeric));
  } catch (...) {
  }
  std::setlocale(LC_NUMERIC, "C");
}

// [SECTION] Row readers

namespace {

// Reads the cells of one grid row; the first bad cell is logged and marks the row as failed.
class RowCursor {
 public:
  RowCursor(const CsvGrid& grid, int row, std::string_view table) : grid_(grid), row_(row), table_(table) {}

  bool ok() const { return ok_; }

  int Int(int column, const char* name) {
    int v = 0;
    if (auto cell = Get(column, name)) {
      if (!CSVReader::ParseInt(*cell, v)) Fail(column, name, "\"" + std::string(*cell) + "\" is not an integer");
    }
    return v;
  }

  float Real(int column, const char* name) {
    float v = 0;
    if (auto cell = Get(column, name)) {
      if (!CSVReader::ParseReal(*cell, v)) Fail(column, name, "\"" + std::string(*cell) + "\" is not a number");
    }
    return v;
  }

  std::string Text(int column, const char* name) {
    auto cell = Get(column, name);
    return cell ? std::string(*cell) : std::string();
  }

 private:
  std::optional<std::string_view> Get(int column, const char* name) {
    if (!ok_) return std::nullopt;
    auto cell = grid_.Cell(column, row_);
    if (!cell) Fail(column, name, "the cell is missing");
    return cell;
  }

  void Fail(int column, const char* name, const std::string& why) {
    ok_ = false;
    gk::LogError("CSV table " + std::string(table_) + ", line " + std::to_string(row_ + 1) + ", column " +
                 std::to_string(column + 1) + " (" + name + "): " + why + "; row skipped");
  }

  const CsvGrid& grid_;
  int row_;
  std::string_view table_;
  bool ok_ = true;
};

template <class Row, class Make>
std::vector<Row> ReadRows(const CsvGrid& grid, std::string_view table, Make make) {
  std::vector<Row> rows;
  const int lines = grid.Rows() - 1;
  for (int y = 1; y < lines; ++y) {  // line 0 is the header
    auto first = grid.Cell(0, y);
    if (!first || first->empty()) continue;
    RowCursor c(grid, y, table);
    Row row = make(c);
    if (c.ok()) rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

std::vector<DataStage> CSVReader::ReadDataStage(const CsvGrid& grid, std::string_view table) {
  return ReadRows<DataStage>(grid, table, [](RowCursor& c) {
    return DataStage(c.Int(0, "id"), c.Int(1, "way"), c.Int(2, "wave"), c.Int(3, "gold"), c.Int(4, "extension"));
  });
}

std::vector<StatHeroes> CSVReader::ReadDataHeroes(const CsvGrid& grid, std::string_view table) {
  return ReadRows<StatHeroes>(grid, table, [](RowCursor& c) {
    // Named locals: a braced argument list would not fix the order in which the cells are read.
    const int id = c.Int(0, "id"), typeclass = c.Int(1, "typeclass"), typeinclass = c.Int(2, "typeinclass"),
              tier = c.Int(3, "tier"), star = c.Int(4, "star"), attack = c.Int(5, "attack"), hp = c.Int(6, "hp"),
              armor = c.Int(7, "armor"), attackspeed = c.Int(8, "attackspeed"), range = c.Int(9, "range"),
              crit = c.Int(10, "crit"), critdamage = c.Int(11, "critdamage"),
              reducedamage = c.Int(12, "reducedamage"), iattack = c.Int(13, "iattack"), ihp = c.Int(14, "ihp"),
              classmaterial = c.Int(15, "classmaterial");
    return StatHeroes(id, typeclass, typeinclass, tier, star, attack, hp, armor, attackspeed, range, crit,
                      critdamage, reducedamage, iattack, ihp, classmaterial);
  });
}

std::vector<StatDragons> CSVReader::ReadDataDragons(const CsvGrid& grid, std::string_view table) {
  return ReadRows<StatDragons>(grid, table, [](RowCursor& c) {
    const int id = c.Int(0, "id"), type = c.Int(1, "type"), star = c.Int(2, "star"), attack = c.Int(3, "attack"),
              hp = c.Int(4, "hp"), attackspeed = c.Int(5, "attackspeed"), range = c.Int(6, "range"),
              iattack = c.Int(7, "iattack"), ihp = c.Int(8, "ihp");
    return StatDragons(id, type, star, attack, hp, attackspeed, range, iattack, ihp);
  });
}

std::vector<DataMission> CSVReader::ReadDataMission(const CsvGrid& grid, std::string_view table) {
  return ReadRows<DataMission>(grid, table, [](RowCursor& c) {
    const int id = c.Int(0, "id"), star = c.Int(1, "star"), idbonus = c.Int(2, "idbonus"),
              bonus = c.Int(3, "bonus"), maxprogress = c.Int(4, "maxprogress");
    return DataMission(id, star, idbonus, bonus, maxprogress);
  });
}

std::vector<Items> CSVReader::ReadDataItems(const CsvGrid& grid, std::string_view table) {
  return ReadRows<Items>(grid, table, [](RowCursor& c) {
    Items it;
    it.id = c.Int(0, "id");
    it.type = c.Int(1, "type");
    it.classInType = c.Int(2, "classInType");
    it.levelID = c.Int(3, "levelID");
    it.required = c.Int(4, "required");
    it.nameImage = c.Text(5, "nameImage");
    float* reals[] = {&it.strength,    &it.agile,    &it.intelligent,    &it.hp,    &it.attack,    &it.armor,
                      &it.range,       &it.dodge,    &it.crit,           &it.critdamage, &it.attackspeed,
                      &it.strengthSub, &it.agileSub, &it.intelligentSub, &it.hpSub, &it.attackSub,
                      &it.armorSub,    &it.critSub};
    static const char* const names[] = {"strength",    "agile",      "intelligent",    "hp",    "attack",
                                        "armor",       "range",      "dodge",          "crit",  "critdamage",
                                        "attackspeed", "strengthSub", "agileSub",      "intelligentSub",
                                        "hpSub",       "attackSub",  "armorSub",       "critSub"};
    for (int k = 0; k < 18; ++k) *reals[k] = c.Real(6 + k, names[k]);
    return it;
  });
}

std::vector<InfoSkillHero> CSVReader::ReadDataSkills(const CsvGrid& grid, std::string_view table) {
  return ReadRows<InfoSkillHero>(grid, table, [](RowCursor& c) {
    InfoSkillHero s;
    s.id = c.Int(0, "id");
    s.typeclass = c.Int(1, "typeclass");
    s.typeinclass = c.Int(2, "typeinclass");
    s.idskill = c.Int(3, "idskill");
    float* levels[] = {&s.statlevel0, &s.statlevel1, &s.statlevel2, &s.statlevel3, &s.statlevel4, &s.statlevel5,
                       &s.statlevel6, &s.statlevel7, &s.statlevel8, &s.statlevel9, &s.statlevel10};
    static const char* const names[] = {"statlevel0", "statlevel1", "statlevel2", "statlevel3",
                                        "statlevel4", "statlevel5", "statlevel6", "statlevel7",
                                        "statlevel8", "statlevel9", "statlevel10"};
    for (int k = 0; k < 11; ++k) *levels[k] = c.Real(4 + k, names[k]);
    return s;
  });
}

std::vector<DataStage> CSVReader::GetDataStage() const { return ReadDataStage(gridDataStage); }
std::vector<StatHeroes> CSVReader::GetDataHeroes() const { return ReadDataHeroes(gridDataHeroes); }
std::vector<StatDragons> CSVReader::GetDataDragons() const { return ReadDataDragons(gridDataDragons); }
std::vector<DataMission> CSVReader::GetDataMission() const { return ReadDataMission(gridDataMission); }
std::vector<DataMission> CSVReader::GetDataMissionDaily() const {
  return ReadDataMission(gridDataMissionDaily, "DataMissionDaily");
}
std::vector<Items> CSVReader::GetDataItems() const { return ReadDataItems(gridDataItems); }
std::vector<InfoSkillHero> CSVReader::GetDataSkills() const { return ReadDataSkills(gridDataSkills); }

// [SECTION] Component

void CSVReader::Awake() {
  UseInvariantNumbers();
  LoadDataGame();
}

void CSVReader::SetShippedAssets() {
  struct Slot {
    const char* path;
    gk::TextAsset* field;
  };
  const Slot slots[] = {{"csv/DataStage", &csvDataStage},
                        {"csv/DataHeroes", &csvDataHeroes},
                        {"csv/DataDragons", &csvDataDragons},
                        {"csv/DataMission", &csvDataMission},
                        {"csv/DataMissionDaily", &csvDataMissionDaily},
                        {"csv/DataItems", &csvDataItems},
                        {"csv/DataSkills", &csvDataSkills}};
  for (const Slot& s : slots) {
    if (auto asset = gk::Resources::LoadText(s.path)) *s.field = std::move(*asset);
  }
}

void CSVReader::LoadDataGame() {
  struct Source {
    const char* field;
    const gk::TextAsset* asset;
    CsvGrid* grid;
  };
  const Source sources[] = {{"csvDataStage", &csvDataStage, &gridDataStage},
                            {"csvDataHeroes", &csvDataHeroes, &gridDataHeroes},
                            {"csvDataDragons", &csvDataDragons, &gridDataDragons},
                            {"csvDataMission", &csvDataMission, &gridDataMission},
                            {"csvDataMissionDaily", &csvDataMissionDaily, &gridDataMissionDaily},
                            {"csvDataItems", &csvDataItems, &gridDataItems},
                            {"csvDataSkills", &csvDataSkills, &gridDataSkills}};
  for (const Source& s : sources) {
    if (s.asset->text.empty()) gk::LogError(std::string("CSV asset ") + s.field + " is empty or not set");
    *s.grid = SplitCsvGrid(s.asset->text);
  }
  dataStage = GetDataStage();
  dataHeroes = GetDataHeroes();
  dataDragons = GetDataDragons();
  dataMission = GetDataMission();
  dataMissionDaily = GetDataMissionDaily();
  dataItems = GetDataItems();
  dataSkills = GetDataSkills();
}
