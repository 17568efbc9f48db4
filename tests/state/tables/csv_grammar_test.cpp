// The CSV grammar of the definition tables: cell splitting, the grid, number cells and the row rules.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <iterator>
#include <locale>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "state/tables/CSVReader.h"

namespace {

// Many cases feed in bad input on purpose, so the log is kept off the error stream while they run
// and switched back on afterwards. The messages can still be read through a LogCapture.
class CsvTest : public ::testing::Test {
 protected:
  void SetUp() override { gk::SetLogToStderr(false); }
  void TearDown() override { gk::SetLogToStderr(true); }
};

using Cells = std::vector<std::string>;

// One line of text with the cells the splitter should return. This is the stage before the grid,
// which folds doubled quotes afterwards.
struct LineCase {
  const char* name;
  std::string line;
  Cells cells;  // raw cells: quotes around a run removed, doubled quotes not yet folded
};

TEST_F(CsvTest, SplitCsvLineCases) {
  // Two rules explain most of the cases: a comma closes a cell, and a carriage return adds an
  // empty cell where it stands outside quotes. The end of the line adds nothing after a comma, so
  // "a,b," gives two cells, but the same line followed by a carriage return gives three.
  const LineCase cases[] = {
      {"plain", "a,b,c", {"a", "b", "c"}},
      {"carriage return adds one empty cell", "a,b,c\r", {"a", "b", "c", ""}},
      {"two commas give an empty text", "a,,b", {"a", "", "b"}},
      {"trailing comma gives no cell", "a,b,", {"a", "b"}},
      {"trailing comma before CR", "a,b,\r", {"a", "b", ""}},
      {"comma-led line", ",a", {"", "a"}},
      {"empty line", "", {}},
      {"lone comma", ",", {""}},
      {"quoted comma", "\"x,y\",z", {"x,y", "z"}},
      {"doubled quotes stay raw", "\"say \"\"hi\"\"\",1", {"say \"\"hi\"\"", "1"}},
      {"empty quoted cell is read as text", "\"\",1", {"\"\"", "1"}},
      {"text after the closing quote is its own cell", "\"ab\"cd,e", {"ab", "cd", "e"}},
      {"run to the end gives back to the last pair", "\"a\"\"", {"a", "\""}},
      {"unclosed quote", "\"abc", {"\"abc"}},
      {"unclosed quote stops at a comma", "\"a,b", {"\"a", "b"}},
      {"spaces are kept", " 1 , 2 ", {" 1 ", " 2 "}},
      {"carriage return inside a line", "a\rb", {"a", "", "b"}},
      {"carriage return inside quotes", "\"a\rb\",c", {"a\rb", "c"}},
      {"quote inside an unquoted cell", "ab\"c,d", {"ab\"c", "d"}},
  };
  for (const LineCase& c : cases) {
    // The whole list is compared, so a missing or additional empty cell fails just as a wrong text
    // does.
    EXPECT_EQ(CSVReader::SplitCsvLine(c.line), c.cells) << c.name;
  }
}

TEST_F(CsvTest, GridShapeAndMissingCells) {
  // Three lines (the last one empty): the longest has 3 cells, so 4 columns and 4 rows.
  const CsvGrid g = CSVReader::SplitCsvGrid("h\n1,,3\n");
  // The spare column and row are counted in the size but hold no cells, so code that loops up to
  // Columns() or Rows() has to expect missing ones.
  EXPECT_EQ(g.Columns(), 4);
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.Cell(0, 0), std::optional<std::string_view>("h"));
  EXPECT_FALSE(g.Has(1, 0));                        // line 0 does not reach column 1
  EXPECT_EQ(g.Cell(1, 1), std::optional<std::string_view>(""));  // empty text, not missing
  EXPECT_EQ(g.Cell(2, 1), std::optional<std::string_view>("3"));
  EXPECT_FALSE(g.Has(0, 2));  // the empty last line has no cell
  EXPECT_FALSE(g.Has(3, 1));  // the spare column
  EXPECT_FALSE(g.Has(0, 3));  // the spare row
  // Positions outside the grid, negative ones included, are answered as missing, so a caller need
  // not check the range first.
  EXPECT_FALSE(g.Cell(-1, 0).has_value());
  EXPECT_FALSE(g.Cell(0, 99).has_value());

  // The first view has a null data pointer and the second points to an empty text; both must be
  // read alike.
  for (std::string_view nothing : {std::string_view(), std::string_view("")}) {
    const CsvGrid empty = CSVReader::SplitCsvGrid(nothing);
    // Empty input counts as one line without cells. With the spare column and row that makes 0 + 1
    // columns and 1 + 1 rows.
    EXPECT_EQ(empty.Columns(), 1);
    EXPECT_EQ(empty.Rows(), 2);
    EXPECT_FALSE(empty.Has(0, 0));
  }
}

TEST_F(CsvTest, GridFoldsDoubledQuotesInEveryCell) {
  // Folding runs after splitting. The last cell is written as four quotes: the splitter removes
  // the outer two, and the remaining pair folds into one. The second cell is written as two
  // quotes, stays two after splitting and also ends as one.
  const CsvGrid g = CSVReader::SplitCsvGrid("\"say \"\"hi\"\"\",\"\",a\"\"b,\"\"\"\"");
  EXPECT_EQ(g.Cell(0, 0), std::optional<std::string_view>("say \"hi\""));
  EXPECT_EQ(g.Cell(1, 0), std::optional<std::string_view>("\""));    // empty quoted cell
  EXPECT_EQ(g.Cell(2, 0), std::optional<std::string_view>("a\"b"));   // unquoted cells too
  EXPECT_EQ(g.Cell(3, 0), std::optional<std::string_view>("\""));    // a quoted pair
}

TEST_F(CsvTest, GetIndexDataAndDebugOutput) {
  const CsvGrid g = CSVReader::SplitCsvGrid("x,1\n2,x,x\n");
  const std::vector<std::array<int, 2>> want = {{0, 0}, {1, 1}, {2, 1}};
  EXPECT_EQ(CSVReader::GetIndexData("x", g), want);
  EXPECT_TRUE(CSVReader::GetIndexData("3", g).empty());

  // The grid is logged below the usual minimum level, so the level is lowered for this call and
  // put back to Info straight after it.
  gk::SetLogMinimumLevel(gk::LogLevel::Debug);
  gk::LogCapture log;
  CSVReader::DebugOutputGrid(g);
  gk::SetLogMinimumLevel(gk::LogLevel::Info);
  EXPECT_TRUE(log.Contains("x|1||\n2|x|x|\n|||\n"));
}

// value is compared only when ok is true; for refused texts it is a filler.
struct IntCase {
  const char* text;
  bool ok;
  int value;
};

TEST_F(CsvTest, ParseIntCases) {
  // White space around the number and a leading sign are accepted, but no space between sign and
  // digits. Both ends of the 32-bit range are read, and one step beyond either end is refused
  // instead of wrapping round.
  const IntCase cases[] = {
      {"42", true, 42},           {" 42 ", true, 42},       {"\t12\r", true, 12},
      {"+7", true, 7},            {"-7", true, -7},         {"007", true, 7},
      {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},   {"-2147483649", false, 0}, {"99999999999999999999", false, 0},
      {"1.5", false, 0},          {"1,000", false, 0},      {"", false, 0},
      {" ", false, 0},            {"- 5", false, 0},        {"5-", false, 0},
      {"0x10", false, 0},         {"+", false, 0},          {"1 2", false, 0},
  };
  for (const IntCase& c : cases) {
    // The start value is not among the expected results, so a call that reports success without
    // storing a number is caught.
    int v = -12345;
    EXPECT_EQ(gk::ParseCsvInt(c.text, v), c.ok) << '"' << c.text << '"';
    if (c.ok) EXPECT_EQ(v, c.value) << '"' << c.text << '"';
  }
}

struct RealCase {
  const char* text;
  bool ok;
  float value;
};

TEST_F(CsvTest, ParseRealCases) {
  // Commas are dropped as group marks if they follow a digit before the decimal point: "1,,2"
  // reads as 12, while ",5" and "1.5,0" are refused. A value too small for a float, 1e-50, becomes
  // 0, but one too large, 1e39, is refused.
  const RealCase cases[] = {
      {"1.5", true, 1.5f},          {" -2.25 ", true, -2.25f},   {"+3", true, 3.0f},
      {".5", true, 0.5f},           {"5.", true, 5.0f},          {"1e3", true, 1000.0f},
      {"1E-2", true, 0.01f},        {"2.5e+1", true, 25.0f},     {"1,234.5", true, 1234.5f},
      {"1,,2", true, 12.0f},        {"12,", true, 12.0f},        {"0.3", true, 0.3f},
      {"1e-50", true, 0.0f},        {"-0", true, -0.0f},
      {",5", false, 0},             {"1.2.3", false, 0},         {"", false, 0},
      {" ", false, 0},              {"abc", false, 0},           {"1e", false, 0},
      {"1e+", false, 0},            {"1.5,0", false, 0},         {".", false, 0},
      {"NaN", false, 0},            {"Infinity", false, 0},      {"1e39", false, 0},
      {"1.5f", false, 0},           {"- 1", false, 0},
  };
  for (const RealCase& c : cases) {
    float v = -12345.0f;
    // Results are compared exactly, so the reader must return the same float as the literal in the
    // source, 0.3 included.
    EXPECT_EQ(gk::ParseCsvReal(c.text, v), c.ok) << '"' << c.text << '"';
    if (c.ok) EXPECT_EQ(v, c.value) << '"' << c.text << '"';
  }
  float v = 0;
  ASSERT_TRUE(gk::ParseCsvReal("-0", v));
  // Minus zero compares equal to zero, so the table above cannot tell them apart; only the sign
  // bit shows that the sign was kept.
  EXPECT_TRUE(std::signbit(v));
  // Numbers longer than any table needs still read.
  ASSERT_TRUE(gk::ParseCsvReal(std::string(80, '0') + "1.5" + std::string(40, '0'), v));
  // The text has 80 zeros in front and 40 behind, 123 characters in all, and none of them changes
  // the value. A fixed buffer that cut the number short would fail here.
  EXPECT_EQ(v, 1.5f);
  // The stray letter after 83 characters must still be seen, so long numbers are checked to their
  // end as well.
  EXPECT_FALSE(gk::ParseCsvReal(std::string(80, '0') + "1.5x", v));
}

// A global locale with a decimal comma, as a device language may bring.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
};

TEST_F(CsvTest, NumbersIgnoreTheProcessLocale) {
  // A default-constructed locale is a copy of the current global one, kept so that the last line
  // can restore it for later tests.
  const std::locale before;
  // The locale takes ownership of the facet and deletes it with its last copy, so the bare new
  // needs no matching delete.
  std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  float v = 0;
  EXPECT_TRUE(gk::ParseCsvReal("1.25", v));
  EXPECT_EQ(v, 1.25f);
  // Goes through a whole reader, not just the number function. Four key columns and level 0 come
  // first, so the sixth cell, 1.5, is level 1.
  EXPECT_EQ(CSVReader::ReadDataSkills(CSVReader::SplitCsvGrid("h\n0,0,0,0,0,1.5,2,3,4,5,6,7,8,9,10\n"))[0].statlevel1,
            1.5f);
  // The reader's start-up step makes the invariant form the process-wide one.
  gk::UseInvariantNumbers();
  // The C++ locale and the C library keep separate settings for the decimal point, so both are
  // checked.
  EXPECT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), '.');
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
  std::locale::global(before);
}

// A stage table written with LF and with CRLF: same rows, and the row rules of the readers.
const char* const kStageLines[] = {
    "id,way,wave,gold,extension (header, never parsed: x,y,1.5)",
    "0,0,3,300,0",
    "",                     // blank line: skipped
    ",9,9,9,9",             // first cell empty: skipped
    " 1 ,+1,-2,  400 ,6",   // signs and spaces around digits
    "2,1.5,3,300,0",        // a real in an int column: this row only is dropped
    "3,0,3",                // cells missing: dropped
    "4,0,,300,0",           // an empty cell in a read column: dropped
    "\"5\",0,\"7\",500,1",  // quoted numbers
    "6,0,8,600,2,extra,columns,ignored",
};

// Builds the same table with a chosen line break. The entry at index i becomes line i + 1 of the
// text, which is the numbering the error messages use; finalBreak adds one more break and so an
// empty last line.
std::string Join(const char* sep, bool finalBreak) {
  std::string s;
  for (size_t i = 0; i < std::size(kStageLines); ++i) {
    if (i > 0) s += sep;
    s += kStageLines[i];
  }
  if (finalBreak) s += sep;
  return s;
}

TEST_F(CsvTest, StageRowsSameForLfAndCrlf) {
  for (const char* sep : {"\n", "\r\n"}) {
    for (bool finalBreak : {false, true}) {
      // The separator is compared as a string, because comparing two character pointers would not
      // compare their text.
      SCOPED_TRACE(std::string(sep == std::string("\n") ? "LF" : "CRLF") + (finalBreak ? " final break" : ""));
      gk::LogCapture log;
      const std::vector<DataStage> rows = CSVReader::ReadDataStage(CSVReader::SplitCsvGrid(Join(sep, finalBreak)));
      // Of the nine lines after the header, two are skipped without a message and three are
      // dropped with one, which leaves the rows with ids 0, 1, 5 and 6.
      ASSERT_EQ(rows.size(), 4u);
      EXPECT_EQ(rows[0].id, 0);
      EXPECT_EQ(rows[0].wave, 3);
      EXPECT_EQ(rows[1].id, 1);
      EXPECT_EQ(rows[1].way, 1);
      // The reader checks only that a cell is an integer, not that the number makes sense, so a
      // negative wave count is kept.
      EXPECT_EQ(rows[1].wave, -2);
      EXPECT_EQ(rows[1].gold, 400);
      EXPECT_EQ(rows[1].extension, 6);
      EXPECT_EQ(rows[2].id, 5);
      EXPECT_EQ(rows[2].wave, 7);
      EXPECT_EQ(rows[3].id, 6);
      EXPECT_EQ(rows[3].extension, 2);
      // Each dropped row names its table, line and column.
      EXPECT_EQ(log.Count(gk::LogLevel::Error), 3);
      EXPECT_TRUE(log.Contains(gk::LogLevel::Error, "CSV table DataStage, line 6, column 2 (way)"));
      // With LF the cell is missing; with CRLF the '\r' makes it an empty text. Either way: dropped.
      EXPECT_TRUE(log.Contains(gk::LogLevel::Error, "line 7, column 4 (gold)"));
      EXPECT_TRUE(log.Contains(gk::LogLevel::Error, "line 8, column 3 (wave): \"\" is not an integer"));
    }
  }
}

TEST_F(CsvTest, ItemRowsKeepTheImageNameAndReadGroupedReals) {
  const std::string text =
      "id,type,classInType,levelID,required,nameImage,...\n"
      "0,0,9,0,1, itemPic6 ,1.5,0,0,\"1,000.5\",12,0,0,0,0,0,0,0.5,0,0,10,0,0,0.25\n"
      "1,0,9,1,5,itemPic6,1,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"  // 23 cells: critSub missing
      "2,1,0,0,1,\"a, \"\"b\"\"\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1e1\n";
  gk::LogCapture log;
  const std::vector<Items> rows = CSVReader::ReadDataItems(CSVReader::SplitCsvGrid(text));
  // The item table has 24 columns. The row with id 1 ends one cell short and is dropped, while the
  // rows before and after it are read.
  ASSERT_EQ(rows.size(), 2u);
  // Text cells keep their outer spaces, unlike number cells, where they are ignored.
  EXPECT_EQ(rows[0].nameImage, " itemPic6 ");
  EXPECT_EQ(rows[0].strength, 1.5f);
  // The quotes keep the comma inside the cell, and the number reader then drops it as a group
  // mark, so "1,000.5" becomes 1000.5.
  EXPECT_EQ(rows[0].hp, 1000.5f);
  EXPECT_EQ(rows[0].attack, 12.0f);
  EXPECT_EQ(rows[0].strengthSub, 0.5f);
  EXPECT_EQ(rows[0].hpSub, 10.0f);
  EXPECT_EQ(rows[0].critSub, 0.25f);
  EXPECT_EQ(rows[1].id, 2);
  // The comma survives because the cell is quoted, and its doubled quotes are folded to single
  // ones.
  EXPECT_EQ(rows[1].nameImage, "a, \"b\"");
  EXPECT_EQ(rows[1].critSub, 10.0f);
  EXPECT_TRUE(log.Contains(gk::LogLevel::Error, "CSV table DataItems, line 3, column 24 (critSub)"));
}

TEST_F(CsvTest, SkillAndMissionReadersTakeEveryColumnInOrder) {
  // The header is a single letter, which shows that columns are found by position and not by name.
  // A changed column order in a table would therefore be read into the wrong fields.
  const std::vector<InfoSkillHero> skills = CSVReader::ReadDataSkills(
      CSVReader::SplitCsvGrid("h\n7,2,3,1,0,1,2,3,4,5,6,7,8,9,10.5\n"));
  ASSERT_EQ(skills.size(), 1u);
  EXPECT_EQ(skills[0].id, 7);
  EXPECT_EQ(skills[0].typeclass, 2);
  EXPECT_EQ(skills[0].typeinclass, 3);
  EXPECT_EQ(skills[0].idskill, 1);
  EXPECT_EQ(skills[0].statlevel0, 0.0f);
  // Levels 1 to 9 hold their own number, so a column shifted by one would show; the last level,
  // 10.5, also proves that these cells are read as reals.
  EXPECT_EQ(skills[0].statlevel9, 9.0f);
  EXPECT_EQ(skills[0].statlevel10, 10.5f);

  const std::vector<DataMission> missions =
      CSVReader::ReadDataMission(CSVReader::SplitCsvGrid("h\n3,1,0,500,20\n"));
  ASSERT_EQ(missions.size(), 1u);
  EXPECT_EQ(missions[0].id, 3);
  EXPECT_EQ(missions[0].star, 1);
  EXPECT_EQ(missions[0].idbonus, 0);
  EXPECT_EQ(missions[0].bonus, 500);
  EXPECT_EQ(missions[0].maxprogress, 20);

  const std::vector<StatHeroes> heroes =
      CSVReader::ReadDataHeroes(CSVReader::SplitCsvGrid("h\n1,2,3,1,4,50,300,5,100,250,1,2,3,6,30,2\n"));
  ASSERT_EQ(heroes.size(), 1u);
  const StatHeroes& h = heroes[0];
  // The fields are listed in column order and compared with the input numbers in one go, so a
  // swapped pair is visible in the printed lists.
  EXPECT_EQ((std::vector<int>{h.id, h.typeclass, h.typeinclass, h.tier, h.star, h.attack, h.hp, h.armor,
                              h.attackspeed, h.range, h.crit, h.critdamage, h.reducedamage, h.iattack, h.ihp,
                              h.classmaterial}),
            (std::vector<int>{1, 2, 3, 1, 4, 50, 300, 5, 100, 250, 1, 2, 3, 6, 30, 2}));

  const std::vector<StatDragons> dragons =
      CSVReader::ReadDataDragons(CSVReader::SplitCsvGrid("h\n4,3,2,80,900,100,300,8,60\n"));
  ASSERT_EQ(dragons.size(), 1u);
  const StatDragons& d = dragons[0];
  // The same comparison for the nine dragon columns.
  EXPECT_EQ((std::vector<int>{d.id, d.type, d.star, d.attack, d.hp, d.attackspeed, d.range, d.iattack, d.ihp}),
            (std::vector<int>{4, 3, 2, 80, 900, 100, 300, 8, 60}));
}

// The component reads all seven assets when it is created; a bad row in one table leaves the rest of
// that table and every later table read.
TEST_F(CsvTest, ComponentReadsEveryTableDespiteABadRow) {
  gk::Engine::Reset();
  gk::GameObject* go = gk::GameObject::Create("CSVReader");
  go->SetActive(false);  // creation waits until the fields are set, as in a scene build
  auto* reader = go->AddComponent<CSVReader>();
  reader->csvDataStage.text = "h\n0,0,3,300,0\n1,0,5,320,0\n";
  // The middle row has the letter x in its fifth column, the star, so only the rows with ids 0 and
  // 2 remain.
  reader->csvDataHeroes.text = "h\n0,0,0,0,0,40,200,2,100,150,0,0,0,4,20,0\n1,0,0,0,x,1,1,1,1,1,1,1,1,1,1,0\n"
                               "2,0,0,0,2,50,250,3,100,150,0,0,0,5,25,0\n";
  reader->csvDataDragons.text = "h\n0,0,0,50,500,100,300,5,50\n";
  reader->csvDataMission.text = "h\n0,0,0,100,1\n0,1,1,10,2\n";
  reader->csvDataMissionDaily.text = "h\n0,0,0,100,1\n1,0,1,5,3\n";
  reader->csvDataItems.text = "h\n0,0,9,0,1,itemPic6,0,0,0,0,10,0,0,0,0,0,0,1,1,1,10,5,1,1\n";
  // csvDataSkills left unset: logged, read as an empty table.
  gk::LogCapture log;
  // Activation starts the reading, so the texts above and the log capture have to be in place
  // before this line.
  go->SetActive(true);

  EXPECT_EQ(CSVReader::dataStage.size(), 2u);
  ASSERT_EQ(CSVReader::dataHeroes.size(), 2u);
  // The row after the bad one moves up, so a row's index need not equal its id once a row has been
  // dropped.
  EXPECT_EQ(CSVReader::dataHeroes[1].id, 2);
  EXPECT_EQ(CSVReader::dataDragons.size(), 1u);
  EXPECT_EQ(CSVReader::dataMission.size(), 2u);
  EXPECT_EQ(CSVReader::dataMissionDaily.size(), 2u);
  EXPECT_EQ(CSVReader::dataMissionDaily[1].maxprogress, 3);
  ASSERT_EQ(CSVReader::dataItems.size(), 1u);
  EXPECT_EQ(CSVReader::dataItems[0].nameImage, "itemPic6");
  EXPECT_TRUE(CSVReader::dataSkills.empty());
  // The text splits into a header, two rows and the empty end after the last break; with the spare
  // row that makes five.
  EXPECT_EQ(reader->gridDataStage.Rows(), 5);
  EXPECT_TRUE(log.Contains(gk::LogLevel::Error, "CSV table DataHeroes, line 3, column 5 (star)"));
  EXPECT_TRUE(log.Contains(gk::LogLevel::Error, "csvDataSkills is empty or not set"));
  // Resets the engine so that the object made here is not left for the next test.
  gk::Engine::Reset();
}

}  // namespace
