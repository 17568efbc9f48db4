/*
 * Drives the Localization calls against small CSV tables, from loading and lookup to placeholder
 * filling, language choice and change listeners. Tables, current language and preference store are
 * process-wide, so the fixture resets them around each test and gives it a folder of its own. A
 * typical test writes tables, loads them, sets a language and reads terms back. Where a warning
 * matters, a LogCapture has to exist before the call that logs it. The language comes from the
 * store if a known one is kept there, else from the locale variables, which tests set through
 * ScopedEnv.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Csv.h"
#include "platform/core/Utf8.h"
#include "platform/i18n/Localization.h"
#include "platform/store/PrefsStore.h"

namespace gk {
namespace {

namespace fs = std::filesystem;

// Sets (or, with nullptr, unsets) an environment variable for the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string because the pointer from getenv may not stay valid
    // once the environment is changed.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // Puts back what the constructor found, also when a failed ASSERT leaves the test early.
  ~ScopedEnv() {
    if (old_) {
      setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_;
  // Empty when the variable was not set at all, which is kept apart from a variable set to an
  // empty text: the first is unset again, the second restored as empty.
  std::optional<std::string> old_;
};

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh memory store holds no "gk.language", so a language chosen in one test cannot decide
    // the next one's.
    SetPrefs(std::make_unique<MemoryPrefsStore>());
    Localization::Clear();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name together keep test processes running side by side out of each
    // other's folders. Anything left under the same name by an earlier run is removed before use.
    dir_ = fs::temp_directory_path() / ("gk-i18n-" + std::to_string(getpid()) + "-" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // Resets again so that tests outside this fixture do not meet its tables or its stored language.
  void TearDown() override {
    Localization::Clear();
    SetPrefs(std::make_unique<MemoryPrefsStore>());
    fs::remove_all(dir_);
  }

  // Binary mode writes CRLF, byte order marks and UTF-8 text exactly as given, which the table
  // tests depend on.
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream out(dir_ / name, std::ios::binary);
    out << bytes;
  }

  fs::path dir_;
};

// The tricky parts of a real table: CRLF lines, quoted commas, doubled quotes, Vietnamese text, a
// line break inside a quoted cell and an untranslated term.
const char* kMenuTable =
    "Key,English,Vietnamese\r\n"
    "Menu/Start,Start,Bắt đầu\r\n"
    "\"Menu/Comma\",\"One, two\",\"Một, hai\"\r\n"
    "Menu/Quote,\"Say \"\"hi\"\"\",\"Nói \"\"chào\"\"\"\r\n"
    "Menu/Lines,\"First\r\nSecond\",\"Dòng một\r\nDòng hai\"\r\n"
    "Menu/EnglishOnly,Only English,\r\n"
    "Menu/Score,{0} of {1} stars,{0} trên {1} sao\r\n";

TEST_F(LocalizationTest, LoadsQuotedCommasDoubledQuotesCrlfAndVietnamese) {
  Write("menu.csv", kMenuTable);
  ASSERT_TRUE(Localization::LoadTables(dir_));
  ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
  EXPECT_EQ(Localization::Get("Menu/Start"), "Start");
  EXPECT_EQ(Localization::Get("Menu/Comma"), "One, two");
  EXPECT_EQ(Localization::Get("Menu/Quote"), "Say \"hi\"");
  // The table has CRLF inside this quoted cell; the text comes out with a single LF.
  EXPECT_EQ(Localization::Get("Menu/Lines"), "First\nSecond");

  ASSERT_TRUE(Localization::SetCurrentLanguage("Vietnamese"));
  EXPECT_EQ(Localization::Get("Menu/Start"), "Bắt đầu");
  EXPECT_EQ(Localization::Get("Menu/Comma"), "Một, hai");
  EXPECT_EQ(Localization::Get("Menu/Quote"), "Nói \"chào\"");
  EXPECT_EQ(Localization::Get("Menu/Lines"), "Dòng một\nDòng hai");
  EXPECT_EQ(Localization::Get("Menu/EnglishOnly"), "Only English");  // no translation: English stands in
  EXPECT_TRUE(Localization::HasTerm("Menu/EnglishOnly"));
  EXPECT_FALSE(Localization::HasTerm("Menu/Nothing"));
}

TEST_F(LocalizationTest, MissingTermReturnsKeyAndWarnsOncePerKey) {
  Write("menu.csv", kMenuTable);
  ASSERT_TRUE(Localization::LoadTables(dir_));
  // Set up after loading, so that just the lookups are counted: six of them on two keys must give
  // two warnings.
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Localization::Get("Menu/Missing"), "Menu/Missing");
    EXPECT_EQ(Localization::Get("Menu/AlsoMissing"), "Menu/AlsoMissing");
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Menu/Missing"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Menu/AlsoMissing"));
}

TEST_F(LocalizationTest, TermWithNoTextAtAllCountsAsMissing) {
  // The row has a key but neither text. English cannot stand in here, so the lookup falls through
  // to the key with a warning, as for a term that does not exist.
  Write("t.csv", "Key,English,Vietnamese\nMenu/Blank,,\n");
  ASSERT_TRUE(Localization::LoadTables(dir_));
  LogCapture log;
  EXPECT_EQ(Localization::Get("Menu/Blank"), "Menu/Blank");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Menu/Blank"));
}

TEST_F(LocalizationTest, BrokenRowsAreLoggedAndSkippedWhileTheRestLoads) {
  Write("t.csv",
        "Key,English,Vietnamese\n"
        "A/Good1,One,Một\n"
        "A/Junk,\"Closed\"junk,x\n"
        "A/Cells,Hello, world,Xin chào\n"
        ",,\n"
        ",Orphan text,\n"
        "A/Good2,Two,Hai\n"
        "A/Open,\"never closed,x\n"
        "A/Good3,Three,Ba\n");
  LogCapture log;
  // Broken rows do not make loading fail as long as a usable table remains.
  ASSERT_TRUE(Localization::LoadTables(dir_));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "t.csv:3"));  // text after a closing quote
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "t.csv:4"));  // an unquoted comma
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "t.csv:6"));  // text without a key
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "t.csv:8"));  // quote never closed
  EXPECT_FALSE(log.Contains("t.csv:5"));                    // an empty row is no fault
  Localization::SetCurrentLanguage("Vietnamese");
  EXPECT_EQ(Localization::Get("A/Good1"), "Một");
  EXPECT_EQ(Localization::Get("A/Good2"), "Hai");
  EXPECT_EQ(Localization::Get("A/Good3"), "Ba");
  EXPECT_FALSE(Localization::HasTerm("A/Junk"));
  EXPECT_FALSE(Localization::HasTerm("A/Cells"));
  EXPECT_FALSE(Localization::HasTerm("A/Open"));
}

TEST_F(LocalizationTest, ColumnsAreFoundByHeaderNameAndTablesMerge) {
  // The key stands in the third column and Vietnamese before English, so reading by position would
  // mix them up. The unknown Notes column must do no harm.
  Write("a.csv", "\xEF\xBB\xBFNotes,Vietnamese,Key,English\nfor the title,Chơi,Menu/Play,Play\n");
  Write("b.csv", "Key,English,Vietnamese\nMenu/Quit,Quit,Thoát\n");
  ASSERT_TRUE(Localization::LoadTables(dir_));
  Localization::SetCurrentLanguage("Vietnamese");
  EXPECT_EQ(Localization::Get("Menu/Play"), "Chơi");
  EXPECT_EQ(Localization::Get("Menu/Quit"), "Thoát");
}

TEST_F(LocalizationTest, LaterFileWinsOnADuplicateKeyWithAWarning) {
  Write("a.csv", "Key,English,Vietnamese\nMenu/Play,Play,Chơi\n");
  Write("b.csv", "Key,English,Vietnamese\nMenu/Play,Play now,Chơi ngay\n");
  LogCapture log;
  // a.csv is taken before b.csv, so the second text stays, and the warning names the row that
  // replaced the first.
  ASSERT_TRUE(Localization::LoadTables(dir_));
  Localization::SetCurrentLanguage("English");
  EXPECT_EQ(Localization::Get("Menu/Play"), "Play now");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "b.csv:2"));
}

TEST_F(LocalizationTest, FolderWithoutAUsableTableFailsWithAnError) {
  Write("bad.csv", "Name,Text\nx,y\n");
  Write("empty.csv", "");
  // The content would make a good table, so the missing X/Y below shows that the .txt extension
  // keeps it out.
  Write("notes.txt", "Key,English,Vietnamese\nX/Y,z,z\n");
  LogCapture log;
  EXPECT_FALSE(Localization::LoadTables(dir_));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.csv"));
  EXPECT_FALSE(Localization::HasTerm("X/Y"));
  // A folder that does not exist gives false as well, not an exception.
  EXPECT_FALSE(Localization::LoadTables(dir_ / "no-such-folder"));
}

TEST_F(LocalizationTest, FormatFillsPlaceholdersInTheCurrentLanguage) {
  Write("menu.csv", kMenuTable);
  ASSERT_TRUE(Localization::LoadTables(dir_));
  Localization::SetCurrentLanguage("English");
  EXPECT_EQ(Localization::Format("Menu/Score", {"3", "5"}), "3 of 5 stars");
  EXPECT_EQ(Localization::Format("Menu/Score", {"3"}), "3 of {1} stars");      // no argument: left as is
  // Filling is a single pass: the "{1}" that comes in as the first argument stays as it is and is
  // not replaced by "5".
  EXPECT_EQ(Localization::Format("Menu/Score", {"{1}", "5"}), "{1} of 5 stars");  // arguments are not re-read
  Localization::SetCurrentLanguage("Vietnamese");
  EXPECT_EQ(Localization::Format("Menu/Score", {"3", "5"}), "3 trên 5 sao");
  // The key of a missing term has no placeholders, so the arguments have nowhere to go and the key
  // comes back alone.
  EXPECT_EQ(Localization::Format("Menu/Missing", {"x"}), "Menu/Missing");
}

TEST_F(LocalizationTest, LanguageIsKeptInTheStoreAcrossRuns) {
  // LANGUAGE counts before LC_ALL, so one set on the host would otherwise override the English
  // locale below.
  ScopedEnv language("LANGUAGE", nullptr);
  ScopedEnv all("LC_ALL", "en_US.UTF-8");
  Write("menu.csv", kMenuTable);
  ASSERT_TRUE(Localization::LoadTables(dir_));
  EXPECT_EQ(Localization::CurrentLanguage(), "English");  // from the device on a first run
  // A language taken from the device is not written to the store; an explicit choice is, as the
  // next lines show.
  EXPECT_FALSE(Prefs().HasKey("gk.language"));

  ASSERT_TRUE(Localization::SetCurrentLanguage("Vietnamese"));
  EXPECT_EQ(Prefs().GetString("gk.language"), "Vietnamese");

  // Clear forgets the loaded state but leaves the store alone, so the next read of the language
  // finds Vietnamese there despite the English locale.
  Localization::Clear();  // a new run on the same store
  ASSERT_TRUE(Localization::LoadTables(dir_));
  EXPECT_EQ(Localization::CurrentLanguage(), "Vietnamese");
  EXPECT_EQ(Localization::Get("Menu/Start"), "Bắt đầu");
}

TEST_F(LocalizationTest, UnknownStoredLanguageFallsBackToTheDevice) {
  ScopedEnv language("LANGUAGE", "vi_VN");
  Prefs().SetString("gk.language", "Klingon");
  LogCapture log;
  // No table is loaded here: working out the current language does not depend on one.
  EXPECT_EQ(Localization::CurrentLanguage(), "Vietnamese");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Klingon"));
}

TEST_F(LocalizationTest, UnknownLanguageIsRefusedAndChangesNothing) {
  ASSERT_TRUE(Localization::SetCurrentLanguage("Vietnamese"));
  int calls = 0;
  Localization::AddLanguageChangedListener([&] { ++calls; });
  LogCapture log;
  // Names must match exactly, so a lower-case form and the language's own name for itself are
  // refused too. Four refusals give the four warnings counted below, with no listener call and no
  // write to the store.
  for (const char* name : {"French", "", "vietnamese", "Tiếng Việt"}) {
    EXPECT_FALSE(Localization::SetCurrentLanguage(name)) << name;
  }
  EXPECT_EQ(Localization::CurrentLanguage(), "Vietnamese");
  EXPECT_EQ(Prefs().GetString("gk.language"), "Vietnamese");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 4);
}

TEST_F(LocalizationTest, ListenersHearEachChangeUntilRemoved) {
  // Set before any listener is added, so that this first choice is not among the changes heard.
  ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
  std::vector<std::string> heard;
  // Reading the language inside the listener shows that the new one is already in place when the
  // notice goes out.
  const int id = Localization::AddLanguageChangedListener([&] { heard.push_back(Localization::CurrentLanguage()); });
  int other = 0;
  Localization::AddLanguageChangedListener([&] { ++other; });

  Localization::SetCurrentLanguage("Vietnamese");
  Localization::SetCurrentLanguage("Vietnamese");  // already current: no change
  Localization::SetCurrentLanguage("English");
  EXPECT_EQ(heard, (std::vector<std::string>{"Vietnamese", "English"}));
  EXPECT_EQ(other, 2);

  Localization::RemoveLanguageChangedListener(id);
  Localization::SetCurrentLanguage("Vietnamese");
  // The removed listener stays at two while the other goes from two to three, so removal by id
  // touches just the one.
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(other, 3);
}

TEST_F(LocalizationTest, ListenerMayRemoveAnotherDuringTheNotice) {
  ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
  // The first listener holds this by reference because the second has no id yet when it is made.
  // The first runs first and removes the second, which must then be left out of the notice already
  // under way.
  int second = -1;
  int secondCalls = 0;
  Localization::AddLanguageChangedListener([&] { Localization::RemoveLanguageChangedListener(second); });
  second = Localization::AddLanguageChangedListener([&] { ++secondCalls; });
  Localization::SetCurrentLanguage("Vietnamese");
  EXPECT_EQ(secondCalls, 0);
}

TEST_F(LocalizationTest, DeviceLanguageComesFromTheLocaleVariables) {
  // The first variable that is not empty decides, in the order LANGUAGE, LC_ALL, LC_MESSAGES,
  // LANG. In "vi:en" the first entry counts. The language code is compared as a whole and without
  // regard to case, so "VI_VN" is Vietnamese but "vie" falls back to English.
  const struct {
    const char *language, *lcAll, *lcMessages, *lang, *expected;
  } cases[] = {
      {nullptr, nullptr, nullptr, nullptr, "English"},
      {nullptr, nullptr, nullptr, "vi_VN.UTF-8", "Vietnamese"},
      {nullptr, nullptr, nullptr, "en_US.UTF-8", "English"},
      {nullptr, nullptr, "vi", "en_US.UTF-8", "Vietnamese"},
      {nullptr, "en_GB.UTF-8", "vi_VN", "vi_VN", "English"},
      {"vi:en", "en_US.UTF-8", nullptr, nullptr, "Vietnamese"},
      {"", "", "", "vi-VN", "Vietnamese"},  // empty variables do not count
      {nullptr, nullptr, nullptr, "C", "English"},
      {nullptr, nullptr, nullptr, "vie", "English"},
      {nullptr, nullptr, nullptr, "VI_VN", "Vietnamese"},
  };
  for (const auto& c : cases) {
    // All four are set or unset in each round, so the host's own locale cannot leak into a case.
    // They are restored at the end of the round.
    ScopedEnv a("LANGUAGE", c.language), b("LC_ALL", c.lcAll), m("LC_MESSAGES", c.lcMessages), l("LANG", c.lang);
    EXPECT_EQ(Localization::DeviceLanguage(), c.expected)
        << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
        << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
  }
}

TEST_F(LocalizationTest, ShippedEngineTableLoads) {
  // Reads the real assets instead of the temporary folder, so changing these terms in the table
  // means changing the texts expected here.
  ASSERT_TRUE(Localization::LoadTables(fs::path(GK_SOURCE_DIR) / "assets" / "i18n"));
  Localization::SetCurrentLanguage("Vietnamese");
  EXPECT_EQ(Localization::Get("Engine/Hello"), "Xin chào");
  EXPECT_EQ(Localization::Format("Engine/Welcome", {"Lan"}), "Chào mừng, Lan!");
  Localization::SetCurrentLanguage("English");
  EXPECT_EQ(Localization::Get("Engine/Quote"), "Press \"OK\" to go on");
}

// Needs no fixture, as the check touches none of the shared state. The refused bytes include
// "\xC0\xAF", which would decode to a slash by a longer route than needed, and "\xED\xA0\x80",
// which would give the surrogate U+D800.
TEST(CsvText, Utf8Check) {
  EXPECT_TRUE(IsValidUtf8("Bắt đầu"));
  EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x8E\xAE"));
  EXPECT_FALSE(IsValidUtf8("B\xE1t"));             // Latin-1 bytes
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));           // overlong
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));       // surrogate
  EXPECT_FALSE(IsValidUtf8("\xE1\xBA"));           // cut short
}

}  // namespace
}  // namespace gk
