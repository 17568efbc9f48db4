// Every shipped CSV read through the one reader gives the cells, lines and
// numbers that each table's former hand-made splitter gave (copied here as they
// stood).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Csv.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;

// The common form that both sides of a comparison are brought to. The defaulted equality takes in
// the line as well as the cells, so a right split reported on the wrong line still fails.
struct Row {
  int line;
  std::vector<std::string> cells;
  bool operator==(const Row&) const = default;
};

// Binary mode keeps CR and LF bytes as they stand on disk; line-end handling is part of what the
// comparisons test.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stem is matched as a prefix: rfind from position 0 can succeed at the start of the name and
// nowhere else. "frames" takes any CSV whose name begins so, and an empty stem takes all CSVs
// directly in the folder. Subfolders are not entered.
std::vector<fs::path> Files(const std::string& folder, const std::string& stem) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(fs::path(GK_SOURCE_DIR) / folder))
    if (e.path().extension() == ".csv" && e.path().filename().string().rfind(stem, 0) == 0) out.push_back(e.path());
  // Directory iteration has no fixed order, so sorting keeps the order of failures the same from
  // run to run.
  std::sort(out.begin(), out.end());
  return out;
}

// Runs the cursor over the whole text and copies the cells into strings of their own, because the
// rows must outlive the cursor and the views it hands out.
std::vector<Row> New(const std::string& text, gk::CsvOptions options) {
  std::vector<Row> rows;
  for (gk::CsvCursor in(text, "shipped", options); in.Next();)
    rows.push_back({in.Line(), std::vector<std::string>(in.Cells().begin(), in.Cells().end())});
  return rows;
}

// ---- the former splitters ----

// The records reader as it stood, before it took the tuned scanner.
namespace old_records {

// A lone CR ends a line too, so three line-end styles are accepted: LF, CRLF and CR.
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Position just past the line end at `pos` (CRLF counts as one).
size_t SkipLineEnd(std::string_view text, size_t pos) {
  // The caller must pass a position that holds a line end. In "a\r\nb" position 1 gives 3, in
  // "a\rb" it gives 2. The size test keeps a CR at the very end from looking past the text.
  if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') return pos + 2;
  return pos + 1;
}

// Position just past the end of the physical line holding `pos` (or the end of
// the text).
size_t NextLine(std::string_view text, size_t pos) {
  while (pos < text.size() && !IsLineEnd(text[pos])) ++pos;
  // At the end of the text there is no line end to step over, and SkipLineEnd must not be called
  // there.
  return pos < text.size() ? SkipLineEnd(text, pos) : pos;
}

// Gives messages of the form "x:2: quote never closed; row skipped".
void Warn(std::string_view source, int line, std::string_view what) {
  gk::LogWarning(std::string(source) + ":" + std::to_string(line) + ": " + std::string(what) + "; row skipped");
}

// One position and one line counter move through the text together: the outer loop takes a record
// per turn, the inner one a cell. The two must advance in step, also inside quotes, or later
// records would carry wrong lines. A broken row is logged and left out, and reading goes on after
// it.
std::vector<gk::CsvRecord> ParseCsvRecords(std::string_view text, std::string_view source) {
  std::vector<gk::CsvRecord> records;
  const size_t n = text.size();
  // A UTF-8 byte order mark is stepped over, as it would otherwise become part of the first cell.
  // On a text shorter than three bytes substr just gives what there is.
  size_t pos = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  int line = 1;

  while (pos < n) {
    // An empty line makes no record but still counts. A line holding just spaces is not empty here
    // and becomes a record with one cell.
    if (IsLineEnd(text[pos])) {
      pos = SkipLineEnd(text, pos);
      ++line;
      continue;
    }
    // Kept so that a quote that never closes can send the scan back to the row's first line.
    const size_t recordStart = pos;
    gk::CsvRecord record;
    // Taken before the cells are read, since line breaks inside quotes move the counter on while
    // the record keeps its starting line.
    record.line = line;
    bool broken = false;

    for (;;) {
      std::string cell;
      // A quote opens a quoted cell just when it is the first character; further in, as in
      // un"quoted, it is plain text.
      if (pos < n && text[pos] == '"') {
        ++pos;
        bool closed = false;
        while (pos < n) {
          const char c = text[pos];
          if (c == '"') {
            // A doubled quote stands for one quote. In """q""" the first quote opens, the next two
            // give a quote, then comes q, two more give a quote and the last one closes, leaving
            // "q" with its quotes.
            if (pos + 1 < n && text[pos + 1] == '"') {
              cell += '"';
              pos += 2;
              continue;
            }
            ++pos;
            closed = true;
            break;
          }
          // CRLF, CR and LF inside quotes all fold to a single LF, and the line is counted.
          if (IsLineEnd(c)) {
            cell += '\n';
            pos = SkipLineEnd(text, pos);
            ++line;
            continue;
          }
          cell += c;
          ++pos;
        }
        if (!closed) {
          // Most likely a stray quote: give up on this row only and read on
          // from the next line.
          Warn(source, record.line, "quote never closed");
          pos = NextLine(text, recordStart);
          line = record.line + 1;
          broken = true;
          break;
        }
        // After a closing quote just a comma, a line end or the end of the text may follow. Unlike
        // the open-quote case, reading resumes after the current position, so lines already taken
        // into the cell are not read again as rows.
        if (pos < n && text[pos] != ',' && !IsLineEnd(text[pos])) {
          Warn(source, line, "text after a closing quote");
          pos = NextLine(text, pos);
          ++line;
          broken = true;
          break;
        }
      } else {
        while (pos < n && text[pos] != ',' && !IsLineEnd(text[pos])) cell += text[pos++];
      }
      record.cells.push_back(std::move(cell));
      // Going round again without looking for the end of the text is what keeps the empty cell
      // after a final comma: "a," gives "a" and "".
      if (pos < n && text[pos] == ',') {
        ++pos;
        continue;
      }
      if (pos < n) {
        pos = SkipLineEnd(text, pos);
        ++line;
      }
      break;
    }
    if (!broken) records.push_back(std::move(record));
  }
  return records;
}

}  // namespace old_records

// Trims whatever isspace accepts. The cast matters because UTF-8 bytes can be negative as char,
// and isspace is undefined for such values.
std::string TrimSpace(std::string_view s) {  // sprite catalogue
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return std::string(s.substr(a, b - a));
}

// The line is trimmed before the "#" test, so an indented comment is skipped, and a CR left by
// getline goes with the trim. Cells are cut with getline, so "a,b," gives two cells, not three.
std::vector<Row> OldCatalogue(const std::string& text) {
  std::vector<Row> rows;
  std::stringstream in{text};
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    std::string t = TrimSpace(line);
    if (t.empty() || t[0] == '#') continue;
    Row r{lineNo, {}};
    std::stringstream ls(t);
    std::string cell;
    while (std::getline(ls, cell, ',')) r.cells.push_back(TrimSpace(cell));
    rows.push_back(r);
  }
  return rows;
}

// Takes off spaces, tabs and CRs at both ends. A blank string is handled apart, since both
// searches then give npos and no length can be worked out from them.
std::string TrimBlank(std::string_view s) {  // package art, map structures, animation tables
  size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  return a == std::string_view::npos ? std::string() : std::string(s.substr(a, b - a + 1));
}

// Chooses how a line to be skipped is recognised. Blank and TrimmedLine look at the first
// character that is not blank; RawLine looks at the very first one, so "  #x" or a line of spaces
// becomes a row under it.
enum class Skip { Blank, TrimmedLine, RawLine };  // package art / map structures / animation tables

// Splits with find instead of getline, so the empty cell after a final comma stays: "a," gives "a"
// and "". Quotes have no meaning here.
std::vector<Row> OldSplitTrimmed(const std::string& text, Skip skip) {
  std::vector<Row> rows;
  size_t at = 0;
  int lineNo = 0;
  while (at < text.size()) {
    size_t nl = text.find('\n', at);
    std::string line = text.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
    // Without a final line feed the last line runs to the end of the text. With one, the position
    // lands on the size and the loop stops without an extra empty line.
    at = nl == std::string::npos ? text.size() : nl + 1;
    ++lineNo;
    if (skip == Skip::TrimmedLine) line = TrimBlank(line);
    if (skip == Skip::RawLine) {
      if (line.empty() || line.front() == '#') continue;
    } else {
      size_t first = line.find_first_not_of(" \t\r");
      if (first == std::string::npos || line[first] == '#') continue;
    }
    Row r{lineNo, {}};
    size_t from = 0;
    while (true) {
      size_t comma = line.find(',', from);
      r.cells.push_back(TrimBlank(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from)));
      // The test comes after the push, so the last cell, or the sole one in a line without commas,
      // is kept.
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
    rows.push_back(r);
  }
  return rows;
}

// Sound package: the path up to the first comma, the file the rest.
std::vector<Row> OldPackage(const std::string& text) {
  std::vector<Row> rows;
  size_t at = 0;
  int lineNo = 0;
  while (at < text.size()) {
    size_t nl = text.find('\n', at);
    std::string line = text.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
    at = nl == std::string::npos ? text.size() : nl + 1;
    ++lineNo;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    size_t comma = line.find(',');
    Row r{lineNo, {line.substr(0, comma)}};
    // Later commas stay in the second cell: "a,b,c" gives "a" and "b,c". A line without a comma
    // gives one cell.
    if (comma != std::string::npos) r.cells.push_back(line.substr(comma + 1));
    rows.push_back(r);
  }
  return rows;
}

// Stage runner tables: getline, CR dropped, empty and "#" lines skipped, no
// trimming.
std::vector<Row> OldRunnerRows(const std::string& text) {
  std::vector<Row> rows;
  std::stringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // The CR must go before the empty test, or a blank CRLF line would pass as a row holding "\r".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    Row r{lineNo, {}};
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, ',')) r.cells.push_back(cell);
    rows.push_back(r);
  }
  return rows;
}

// getline drops the empty cell after a final comma; the reader keeps it.
std::vector<Row> WithoutFinalEmpty(std::vector<Row> rows) {
  // At most one cell goes from each row, which matches getline: "a,," becomes "a" and "", just as
  // getline splits it. The rows are taken by value, so the caller's own stay whole.
  for (Row& r : rows)
    if (!r.cells.empty() && r.cells.back().empty()) r.cells.pop_back();
  return rows;
}

// Unlike Files, this goes down into subfolders and has no name filter.
std::vector<fs::path> EveryShippedCsv() {
  std::vector<fs::path> out;
  for (const char* folder : {"assets", "tools"})
    for (const auto& e : fs::recursive_directory_iterator(fs::path(GK_SOURCE_DIR) / folder))
      if (e.path().extension() == ".csv") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// Compares the two record readers under default options, where "#" lines and outer spaces are
// data. The source name "x" serves just for warnings and does not enter the comparison.
TEST(CsvShippedSame, EveryShippedCsvGivesTheRecordsItGaveBefore) {
  size_t files = 0;
  for (const fs::path& p : EveryShippedCsv()) {
    const std::string t = Read(p);
    std::vector<Row> before, after;
    for (const gk::CsvRecord& r : old_records::ParseCsvRecords(t, "x")) before.push_back({r.line, r.cells});
    for (const gk::CsvRecord& r : gk::ParseCsvRecords(t, "x")) after.push_back({r.line, r.cells});
    EXPECT_EQ(before, after) << p;
    ++files;
  }
  // Without a floor, a wrong source folder with few tables in it would pass with next to nothing
  // compared.
  EXPECT_GT(files, 100u);
}

// Pairs each group of tables with the splitter that has its rules, and sets the reader's options
// to match. The row total at the end shows that the loops had data to work on.
TEST(CsvShippedSame, EveryTableSplitsAsItsFormerReaderDid) {
  const gk::CsvOptions ours{.comments = true, .trim = true};
  size_t rows = 0;
  for (const fs::path& p : Files("assets/sprites", "catalogue")) {
    const std::string t = Read(p);
    // This splitter loses the empty cell after a final comma, so the reader's rows are cut down to
    // the same form first. The groups compared with OldSplitTrimmed need no such step.
    EXPECT_EQ(WithoutFinalEmpty(New(t, ours)), OldCatalogue(t)) << p;
    rows += OldCatalogue(t).size();
  }
  for (const char* stem : {"pictures", "frames"})
    for (const fs::path& p : Files("assets/sprites", stem)) {
      const std::string t = Read(p);
      EXPECT_EQ(New(t, ours), OldSplitTrimmed(t, Skip::Blank)) << p;
      rows += New(t, ours).size();
    }
  for (const fs::path& p : Files("assets/anim", "")) {
    const std::string t = Read(p);
    // The reader skips indented comments and blank lines, while RawLine makes rows of them, so
    // equality also requires that these tables hold none.
    EXPECT_EQ(New(t, ours), OldSplitTrimmed(t, Skip::RawLine)) << p;
    rows += New(t, ours).size();
  }
  for (const fs::path& p : Files("assets/units", "map_structures")) {
    const std::string t = Read(p);
    EXPECT_EQ(New(t, ours), OldSplitTrimmed(t, Skip::TrimmedLine)) << p;
    rows += New(t, ours).size();
  }
  for (const fs::path& p : Files("assets/audio", "package")) {
    const std::string t = Read(p);
    EXPECT_EQ(New(t, ours), OldPackage(t)) << p;
    rows += New(t, ours).size();
  }
  for (const fs::path& p : Files("tools/stagerunner", "")) {
    const std::string t = Read(p);
    // No trimming here, because the runner's splitter keeps the spaces around a cell.
    EXPECT_EQ(WithoutFinalEmpty(New(t, {.comments = true})), OldRunnerRows(t)) << p;
    rows += New(t, {.comments = true}).size();
  }
  EXPECT_GT(rows, 500u);  // the folders were found
}

// ---- the former number readers ----

bool OldStrtof(const std::string& text, float& out) {  // unit tables
  // The whole cell must be used up: "1.5x" stops at the x and is refused. strtof itself passes
  // over leading spaces and takes hex, "inf" and "nan". On failure the output is left alone.
  if (text.empty()) return false;
  char* end = nullptr;
  float v = std::strtof(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0') return false;
  out = v;
  return true;
}

// Stricter than strtof: from_chars refuses leading spaces and a plus sign and ignores the locale.
// "inf" and "nan" do parse, and the isfinite test then turns them away.
bool OldFromChars(std::string_view s, float& out) {  // animation tables
  if (s.empty()) return false;
  float v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// The count of characters used must match the length: "12" uses 2 of 2, "12a" 2 of 3 and fails,
// though the output is already 12 by then. stoi throws on no digits and on overflow, and both
// count as failure.
bool OldStoiExact(const std::string& cell, int& out) {  // map structures
  try {
    size_t used = 0;
    out = std::stoi(cell, &used);
    return used == cell.size();
  } catch (...) {
    return false;
  }
}

// Trailing text is ignored, so "12abc" reads as 12; a cell without a leading number, or one out of
// range, gives the fallback.
int OldStoiLenient(const std::string& cell, int fallback) {  // stage runner
  try {
    return std::stoi(cell);
  } catch (...) {
    return fallback;
  }
}

TEST(CsvShippedSame, EveryNumberCellReadsAsBefore) {
  size_t numbers = 0;
  // Both readers must agree on refusal as well as on value, so names and headings are worth
  // passing in too. The count goes up just for cells that both accept, which keeps text from
  // filling the total.
  auto sameReal = [&](const std::string& cell, bool (*old)(std::string_view, float&), const fs::path& p) {
    float a = 0, b = 0;
    const bool oldOk = old(cell, a), newOk = gk::ParseCsvReal(cell, b);
    EXPECT_EQ(oldOk, newOk) << p << " \"" << cell << '"';
    if (oldOk && newOk) {
      EXPECT_EQ(a, b) << p << " \"" << cell << '"';
      ++numbers;
    }
  };
  // All cells are tried, whatever their column. The small lambda makes a string of the view, since
  // strtof needs a terminated text.
  for (const fs::path& p : Files("assets/units", "")) {
    for (const gk::CsvRecord& r : gk::ParseCsvRecords(Read(p), p.string()))
      for (const std::string& cell : r.cells)
        sameReal(
            cell, [](std::string_view c, float& v) { return OldStrtof(std::string(c), v); }, p);
  }
  for (const fs::path& p : Files("assets/anim", "")) {
    for (const Row& r : New(Read(p), {.comments = true, .trim = true})) {
      for (const std::string& cell : r.cells) {
        sameReal(cell, OldFromChars, p);
        // A cell may be a list with a number after "@" in its items: "a@1;b@2" adds the checks for
        // 1 and 2 to the one for the whole cell.
        for (std::string_view ev : gk::SplitCsvList(cell))
          if (size_t at = ev.find('@'); at != std::string_view::npos)
            sameReal(std::string(gk::TrimCsvCell(ev.substr(at + 1))), OldFromChars, p);
      }
    }
  }
  for (const fs::path& p : Files("assets/units", "map_structures")) {
    for (const Row& r : New(Read(p), {.comments = true, .trim = true}))
      for (const std::string& cell : r.cells) {
        int a = 0, b = 0;
        const bool oldOk = OldStoiExact(cell, a), newOk = gk::ParseCsvInt(cell, b);
        EXPECT_EQ(oldOk, newOk) << p << " \"" << cell << '"';
        // Compared on success alone, because a refused cell may still have written to a.
        if (oldOk) EXPECT_EQ(a, b) << p << " \"" << cell << '"';
        numbers += oldOk ? 1 : 0;
      }
  }
  // The runner reads these columns as numbers; the others are strings of digits
  // read one by one.
  const std::vector<size_t> planInts = {0, 1, 3, 4, 5, 7, 8, 9, 10, 11}, profileInts = {0, 1, 2, 3, 4, 5};
  for (const char* name : {"plans.csv", "profiles.csv"}) {
    const fs::path p = fs::path(GK_SOURCE_DIR) / "tools/stagerunner" / name;
    for (const gk::CsvRecord& r : gk::ParseCsvRecords(Read(p), name, {.comments = true}))
      for (size_t i : std::string(name) == "plans.csv" ? planInts : profileInts) {
        if (i >= r.cells.size()) continue;
        // The same mark stands for failure on both sides, so a cell that neither reads compares
        // equal, and one that a single side reads shows as -777 against a number.
        int b = -777;
        const int newValue = gk::ParseCsvInt(r.cells[i], b) ? b : -777;
        EXPECT_EQ(OldStoiLenient(r.cells[i], -777), newValue)
            << name << " line " << r.line << " \"" << r.cells[i] << '"';
        ++numbers;
      }
  }
  EXPECT_GT(numbers, 5000u);
}

}  // namespace
