/*
 * Turns the text of a comma-separated table into records in one forward scan, with a position and
 * a line counter that advance together. Each turn of the outer loop reads one record and each turn
 * of the inner loop one cell, quoted or plain. A malformed row costs only itself: the scan warns,
 * moves to a later physical line and goes on.
 */
#include "platform/i18n/CsvText.h"

#include <cstdint>

#include "platform/core/Log.h"

namespace gk {
namespace {

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Position just past the line end at `pos` (CRLF counts as one).
size_t SkipLineEnd(std::string_view text, size_t pos) {
  // Needs `pos` to be on a line end inside the text; "\r\n" moves by two, so it is not counted as
  // two lines.
  if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') return pos + 2;
  return pos + 1;
}

// Position just past the end of the physical line holding `pos` (or the end of the text).
size_t NextLine(std::string_view text, size_t pos) {
  while (pos < text.size() && !IsLineEnd(text[pos])) ++pos;
  return pos < text.size() ? SkipLineEnd(text, pos) : pos;
}

void Warn(std::string_view source, int line, std::string_view what) {
  LogWarning(std::string(source) + ":" + std::to_string(line) + ": " + std::string(what) + "; row skipped");
}

}  // namespace

std::vector<CsvRecord> ParseCsvRecords(std::string_view text, std::string_view source) {
  std::vector<CsvRecord> records;
  const size_t n = text.size();
  size_t pos = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  int line = 1;

  while (pos < n) {
    // Blank lines are dropped only here, between records; a line holding just "," still gives a
    // record of two empty cells.
    if (IsLineEnd(text[pos])) {
      pos = SkipLineEnd(text, pos);
      ++line;
      continue;
    }
    const size_t recordStart = pos;
    CsvRecord record;
    record.line = line;
    bool broken = false;

    for (;;) {
      std::string cell;
      if (pos < n && text[pos] == '"') {
        ++pos;
        bool closed = false;
        while (pos < n) {
          const char c = text[pos];
          if (c == '"') {
            // A doubled quote is tested before a closing one: `"a""b"` gives a"b, while a single
            // quote ends the cell.
            if (pos + 1 < n && text[pos + 1] == '"') {
              cell += '"';
              pos += 2;
              continue;
            }
            ++pos;
            closed = true;
            break;
          }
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
          // Most likely a stray quote: give up on this row only and read on from the next line.
          Warn(source, record.line, "quote never closed");
          pos = NextLine(text, recordStart);
          // The search for the quote may have run to the end of the text, so the counter goes back
          // along with the position.
          line = record.line + 1;
          broken = true;
          break;
        }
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
      if (pos < n && text[pos] == ',') {
        ++pos;
        // A comma promises another cell even at the end of the text: "a," gives "a" and an empty
        // cell.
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

}  // namespace gk
