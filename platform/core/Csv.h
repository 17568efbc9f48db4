#pragma once
// The one CSV reader of the program: every table the game ships is read through here.
//
// Records (every table but the seven definition tables): RFC 4180 shape. Cells separated by commas,
// records by LF, CRLF or CR; a cell in double quotes may hold commas, line breaks and doubled quotes
// (""). A leading UTF-8 byte-order mark is ignored and blank lines are skipped. A malformed record (text
// after a closing quote, a quote never closed) is logged naming its source and line and skipped.
//
//   for (gk::CsvCursor in(text, "units/heroes", {.comments = true}); in.Next();)
//     Use(in.Cells(), in.Line());              // cells are views, valid until the next Next()
//
// Grid (the seven definition tables, whose grammar is fixed down to odd inputs): lines split at '\n'
// only, each line split by SplitCsvLine's rules below, doubled quotes folded in every cell. Both forms
// share one scanner.
//
// Cells: the number readers take the invariant form whatever the process locale.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gk {

// [SECTION] Records

struct CsvOptions {
  bool comments = false;  // a line whose first non-blank byte is '#' is skipped whole, quotes and all
  bool trim = false;      // white space around each unquoted cell is dropped; a line of spaces is blank
};

struct CsvRecord {
  std::vector<std::string> cells;
  int line = 0;  // 1-based line the record starts on
};

// Streaming form: one record at a time, no copy of a cell unless it holds a doubled quote or a line
// break.
class CsvCursor {
 public:
  CsvCursor(std::string_view text, std::string_view source, CsvOptions options = {});

  bool Next();                                                           // false at the end of the text
  const std::vector<std::string_view>& Cells() const { return cells_; }  // the current record's cells
  int Line() const { return line_; }                                     // 1-based line it starts on
  std::string_view Raw() const { return raw_; }                          // its text as written, no line end

 private:
  bool ReadRecord();
  void SkipBrokenRecord(size_t recordStart, int recordLine);

  std::string_view text_;
  std::string source_;  // owned: callers pass names built on the spot
  CsvOptions options_;
  size_t pos_ = 0;
  int nextLine_ = 1;
  int line_ = 0;
  std::string_view raw_;
  std::vector<std::string_view> cells_;
  std::vector<std::string> unfolded_;  // storage of the record's cells that needed a copy
  std::vector<size_t> copied_;         // which cells those are
};

// Every record of `text`; the cursor's rules. Line breaks inside quoted cells come out as "\n".
std::vector<CsvRecord> ParseCsvRecords(std::string_view text, std::string_view source, CsvOptions options = {});

// [SECTION] Grid

// Cell texts of one CSV text, indexed [column, row]. For a text of L lines whose longest line has W
// cells it has W + 1 columns and L + 1 rows; the last column and row are never filled. A cell that its
// line does not reach is missing, which is not the same as an empty text.
class CsvGrid {
 public:
  CsvGrid() = default;

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  bool Has(int column, int row) const;                              // the line reaches this cell
  std::optional<std::string_view> Cell(int column, int row) const;  // nullopt when missing or outside

 private:
  friend CsvGrid SplitCsvGrid(std::string_view csvText);
  int columns_ = 0;
  int rows_ = 0;
  std::string text_;                 // the cell texts one after another, quotes folded
  std::vector<uint32_t> ends_;       // end of each cell in text_; a cell begins where the one before ends
  std::vector<uint32_t> lineStart_;  // index of each line's first cell, then the number of cells
};

// The grid of a whole text: lines split at every '\n' (a '\r' stays in its line and ends a cell; empty
// lines count), each line split by SplitCsvLine, every "" folded to " in every cell.
CsvGrid SplitCsvGrid(std::string_view csvText);
// The raw cells of one line, quotes around a run removed, doubled quotes not folded. At each position:
//   1. before ',', '\r' or '\n' the cell is empty (a ',' is consumed; before '\r'/'\n' the scan then
//      moves on one character);
//   2. a '"', one or more characters each a non-quote or a doubled quote, then a '"': the cell is the
//      run between the quotes;
//   3. otherwise the longest run of characters other than ',', '\r', '\n'.
// A ',' right after the cell is consumed.
std::vector<std::string> SplitCsvLine(std::string_view line);

// [SECTION] Cells

// Optional white space, sign, digits, white space; false when the text is no such number or does not
// fit a 32-bit int.
bool ParseCsvInt(std::string_view text, int& out);
// Optional white space, sign, digits with an optional "." part and exponent, white space; "," is taken
// as a group separator before the point. False when the text is no such number or no finite float.
bool ParseCsvReal(std::string_view text, float& out);
// Sets the C and C++ global locales to the classic number form; failures are ignored.
void UseInvariantNumbers();

std::string_view TrimCsvCell(std::string_view cell);  // without surrounding spaces, tabs, CRs, LFs
// The parts of a list cell ("isBoss;isStatic"), each trimmed, empty parts dropped.
std::vector<std::string_view> SplitCsvList(std::string_view cell, char separator = ';');

}  // namespace gk
