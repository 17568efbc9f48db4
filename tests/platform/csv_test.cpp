// The one CSV reader: records (quotes, line ends, BOM, broken rows), its options for the game's own
// tables, the cell helpers, and every shipped table read clean. The definition tables' grid form is
// pinned in tests/state/tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Csv.h"
#include "platform/core/Log.h"

namespace gk {
namespace {

// Runs with default options, so spaces and quotes inside an unquoted cell must come through
// unchanged. Blank lines must leave no record behind, while a final comma must leave an empty
// cell.
TEST(CsvRecords, SplitsRecordsAndCells) {
  const struct {
    const char* text;
    std::vector<std::vector<std::string>> cells;
  } cases[] = {
      {"a,b,c", {{"a", "b", "c"}}},
      {"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
      {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"a,b\rc,d", {{"a", "b"}, {"c", "d"}}},
      {"a,,\n", {{"a", "", ""}}},
      {"\n\r\n\na\n\n", {{"a"}}},
      {"\"x, y\",\"\"\"q\"\"\",\"\"", {{"x, y", "\"q\"", ""}}},
      {"\"multi\r\nline\",z", {{"multi\nline", "z"}}},
      {"un\"quoted,b", {{"un\"quoted", "b"}}},
      {"\xEF\xBB\xBFKey,English", {{"Key", "English"}}},
      {" a , b ", {{" a ", " b "}}},
  };
  for (const auto& c : cases) {
    const auto records = ParseCsvRecords(c.text, "test");
    std::vector<std::vector<std::string>> got;
    for (const auto& r : records) got.push_back(r.cells);
    EXPECT_EQ(got, c.cells) << c.text;
  }
}

TEST(CsvRecords, RecordsKnowTheirStartingLine) {
  const auto records = ParseCsvRecords("h\n\"two\nlines\"\n\nlast\n", "test");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].line, 1);
  EXPECT_EQ(records[1].line, 2);
  EXPECT_EQ(records[2].line, 5);
}

TEST(CsvRecords, ABrokenRowIsLoggedAndSkippedAndReadingGoesOn) {
  const struct {
    const char* text;
    std::vector<std::vector<std::string>> cells;
    const char* warning;
  } cases[] = {
      {"a,b\n\"open,c\nd,e\n", {{"a", "b"}, {"d", "e"}}, "test:2: quote never closed; row skipped"},
      {"a,b\n\"x\"y,c\nd,e\n", {{"a", "b"}, {"d", "e"}}, "test:2: text after a closing quote; row skipped"},
      {"\"two\nlines\"tail\nd,e", {{"d", "e"}}, "test:2: text after a closing quote; row skipped"},
  };
  for (const auto& c : cases) {
    // The warnings are expected, so they are kept off stderr, and the capture must exist before
    // parsing starts. Output is switched back on before the checks, so a failing one cannot leave
    // it off.
    SetLogToStderr(false);
    LogCapture log;
    std::vector<std::vector<std::string>> got;
    for (const auto& r : ParseCsvRecords(c.text, "test")) got.push_back(r.cells);
    SetLogToStderr(true);
    EXPECT_EQ(got, c.cells) << c.text;
    // Exactly one warning also shows that reading resumed at a proper row and not in the middle of
    // the broken one.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.text;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.text;
  }
}

TEST(CsvRecords, OptionsOfTheGamesOwnTables) {
  const std::string text =
      "  # a note, with \"quotes, and commas\n"
      "path , file,\r\n"
      "   \t \n"
      "  a  ,\" kept \"\n"
      "#x,y\n";
  std::vector<std::vector<std::string>> got;
  std::vector<int> lines;
  for (CsvCursor in(text, "test", {.comments = true, .trim = true}); in.Next();) {
    // Copied at once, since the cells are views that belong to the cursor's current record.
    got.emplace_back(in.Cells().begin(), in.Cells().end());
    lines.push_back(in.Line());
  }
  const std::vector<std::vector<std::string>> want = {{"path", "file", ""}, {"a", " kept "}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(lines, (std::vector<int>{2, 4}));
  // Without the options every line is data, spaces included.
  EXPECT_EQ(ParseCsvRecords("# x\n a \n", "test").size(), 2u);
  EXPECT_EQ(ParseCsvRecords("# x\n a \n", "test")[1].cells, (std::vector<std::string>{" a "}));
}

TEST(CsvRecords, CursorViewsHoldEveryFoldedCellOfARecord) {
  // Several cells of one record need a copy (doubled quotes, line breaks): each view stays sound.
  std::string text = "\"a\"\"1\",plain,\"b\nc\",\"d\"\"\"\"\"";
  // Adds 40 cells to the first 4, which gives the 44 expected below. Each holds a doubled quote
  // and so needs a folded copy; many long copies in one record would show up any that moved after
  // a view of it was taken.
  for (int i = 0; i < 40; ++i) text += ",\"long enough to leave the small-string buffer \"\"" + std::to_string(i) + "\"";
  CsvCursor in(text, "test");
  ASSERT_TRUE(in.Next());
  ASSERT_EQ(in.Cells().size(), 44u);
  EXPECT_EQ(in.Cells()[0], "a\"1");
  EXPECT_EQ(in.Cells()[1], "plain");
  EXPECT_EQ(in.Cells()[2], "b\nc");
  EXPECT_EQ(in.Cells()[3], "d\"\"");
  EXPECT_EQ(in.Cells()[43], "long enough to leave the small-string buffer \"39");
  // The raw text keeps its quotes and doubling. With no line end outside quotes, the whole text is
  // one record.
  EXPECT_EQ(in.Raw(), text);
  EXPECT_FALSE(in.Next());
}

TEST(CsvCells, TrimAndListCells) {
  EXPECT_EQ(TrimCsvCell(" \t a b \r"), "a b");
  EXPECT_EQ(TrimCsvCell("   "), "");
  // Items are trimmed and empty ones dropped, so the double semicolon and the spaces at the end
  // add nothing.
  EXPECT_EQ(SplitCsvList("isBoss; isStatic;;  "), (std::vector<std::string_view>{"isBoss", "isStatic"}));
  EXPECT_EQ(SplitCsvList(""), std::vector<std::string_view>{});
  EXPECT_EQ(SplitCsvList("a@1|b@2", '|'), (std::vector<std::string_view>{"a@1", "b@2"}));
}

// A shipped table with a stray quote would lose rows quietly at start-up: every CSV the game and its
// tools ship reads without one broken row, as records and with the game tables' options.
TEST(CsvRecords, EveryShippedTableReadsWithoutABrokenRow) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const char* folder : {"assets", "tools"})
    for (const auto& e : fs::recursive_directory_iterator(fs::path(GK_SOURCE_DIR) / folder))
      if (e.path().extension() == ".csv") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  // Stops here if the folders give too few files, as the loop below would then prove little.
  ASSERT_GT(files.size(), 100u);
  for (const fs::path& p : files) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    SetLogToStderr(false);
    // One capture spans both parses, so the zero count below covers records and game options
    // alike.
    LogCapture log;
    const size_t records = ParseCsvRecords(text.str(), p.string()).size();
    const size_t ours = ParseCsvRecords(text.str(), p.string(), {.comments = true, .trim = true}).size();
    SetLogToStderr(true);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << p;
    EXPECT_GT(records, 0u) << p;
    // The options can skip comment and blank lines but never add a row, so the second count cannot
    // be the larger.
    EXPECT_LE(ours, records) << p;
  }
}

}  // namespace
}  // namespace gk
