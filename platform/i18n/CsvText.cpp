#include "platform/i18n/CsvText.h"

#include <cstdint>

#include "platform/core/Log.h"

namespace gk {
namespace {

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Position just past the line end at `pos` (CRLF counts as one).
size_t SkipLineEnd(std::string_view text, size_t pos) {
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

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
      ++i;
      continue;
    }
    int extra = 0;
    uint32_t cp = 0;
    uint32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
      extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
      return false;
    }
    if (i + extra >= text.size()) return false;  // sequence cut short
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace gk
