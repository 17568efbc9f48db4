#pragma once
// A small CSV reader for the term tables (RFC 4180 shape): cells separated by commas, records by LF,
// CRLF or CR. A cell in double quotes may hold commas, line breaks and doubled quotes ("").
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Utf8.h"  // IsValidUtf8, for the term tables

namespace gk {

struct CsvRecord {
  std::vector<std::string> cells;
  int line = 0;  // 1-based line the record starts on
};

// Every record of `text`, blank lines skipped, a leading UTF-8 byte-order mark ignored. Line breaks
// inside quoted cells come out as "\n". A malformed record (text after a closing quote, a quote never
// closed) is logged as a warning naming `source` and its line, and skipped; reading goes on after it.
std::vector<CsvRecord> ParseCsvRecords(std::string_view text, std::string_view source);


}  // namespace gk
