// The SQLite store: its file layout, commits, damaged files and the process-wide store.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>

#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"
#include "tests/platform/store_test_support.h"

namespace gk {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// A second connection to the same file, as the sqlite3 shell would have.
class RawDb {
 public:
  // Opening creates the file if it is missing, which some tests use to build a database without
  // the store. The checks are EXPECT because ASSERT returns from the function and cannot be used
  // in a constructor.
  explicit RawDb(const fs::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    // Wait up to 2 seconds for a lock held by another connection instead of failing at once.
    sqlite3_busy_timeout(db_, 2000);
  }
  ~RawDb() { sqlite3_close(db_); }
  void Exec(const std::string& sql) {
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << sql << ": " << (err ? err : "");
    // SQLite allocates the message on failure and the caller must free it; on success err is still
    // null and freeing it does nothing.
    sqlite3_free(err);
  }
  // Every row of a query, each column as text ("NULL" for null).
  std::vector<std::vector<std::string>> Rows(const std::string& sql) {
    std::vector<std::vector<std::string>> rows;
    sqlite3_stmt* s = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    // When the prepare fails, s stays null and the result is an empty list, next to the failure
    // already reported.
    while (s != nullptr && sqlite3_step(s) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int c = 0; c < sqlite3_column_count(s); ++c) {
        // SQLite converts the column to text and returns null for an SQL NULL. The pointer lasts
        // only until the next step, so the text is copied into the row; being read as a C string,
        // it ends at the first NUL byte.
        const auto* t = sqlite3_column_text(s, c);
        row.emplace_back(t != nullptr ? reinterpret_cast<const char*>(t) : "NULL");
      }
      rows.push_back(row);
    }
    // An unfinished statement would keep its read transaction open and make sqlite3_close refuse
    // to close the connection.
    sqlite3_finalize(s);
    return rows;
  }

 private:
  sqlite3* db_ = nullptr;
};

using Rows = std::vector<std::vector<std::string>>;

// Lists the files that Open has moved aside. The whole name must match, so corrupt-123 and
// corrupt-123-1 count while a companion such as corrupt-123-wal does not. Directory order is
// unspecified, hence the sort.
std::vector<fs::path> CorruptFiles(const fs::path& dir) {
  static const std::regex name(R"(prefs\.sqlite3\.corrupt-\d+(-\d+)?)");
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

TEST(StoreSqlite, FileHoldsTheDocumentedTable) {
  TempDir dir;
  auto store = SqlitePrefsStore::Open(dir.path());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->FilePath(), dir / "prefs.sqlite3");
  store->SetInt("coin", -12);
  store->SetFloat("volume", 0.1f);
  store->SetFloat("broken", NAN);
  store->SetString("userName", "Ann");
  store->Commit();

  RawDb raw(store->FilePath());
  // sqlite_master keeps the CREATE statement as it was written, so even a change of spacing in the
  // store's SQL fails here.
  EXPECT_EQ(raw.Rows("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
            (Rows{{"CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value)"}}));
  // The value column has no declared type, so SQLite keeps the storage class each value was bound
  // with. NaN has no SQL form and becomes NULL; kind 1 in its row is what still marks it as a
  // float.
  EXPECT_EQ(raw.Rows("SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
            (Rows{{"broken", "1", "null", "NULL"},
                  {"coin", "0", "integer", "-12"},
                  {"userName", "2", "text", "Ann"},
                  {"volume", "1", "real", "0.100000001490116"}}));
  // The REAL is the float's exact value, not the decimal 0.1.
  EXPECT_EQ(raw.Rows("SELECT value = CAST(0.1 AS REAL) FROM prefs WHERE key = 'volume'"), (Rows{{"0"}}));
  EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), (Rows{{"wal"}}));
}

TEST(StoreSqlite, UncommittedWritesAreVisibleHereButDroppedWithTheStore) {
  TempDir dir;
  {
    auto store = SqlitePrefsStore::Open(dir.path());
    ASSERT_NE(store, nullptr);
    store->SetInt("a", 1);
    store->Commit();
    store->SetInt("a", 2);
    store->SetString("b", "new");
    // Set, delete and set again within one frame: the last call decides, and the delete must not
    // hide the 3 that follows.
    store->DeleteKey("a");
    store->SetInt("a", 3);
    EXPECT_EQ(store->GetInt("a"), 3);
    EXPECT_EQ(store->GetString("b"), "new");
    // Nothing of the open frame has reached the file.
    RawDb raw(store->FilePath());
    // The second connection sees only the committed 1, while the store itself already answers 3.
    EXPECT_EQ(raw.Rows("SELECT key, value FROM prefs"), (Rows{{"a", "1"}}));
  }  // destroyed without Commit(), as in a crash
  auto store = SqlitePrefsStore::Open(dir.path());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("a"), 1);
  EXPECT_FALSE(store->HasKey("b"));
}

TEST(StoreSqlite, CommitWritesTheWholeFrame) {
  TempDir dir;
  auto store = SqlitePrefsStore::Open(dir.path());
  ASSERT_NE(store, nullptr);
  store->SetInt("keep", 1);
  store->SetInt("drop", 2);
  store->Commit();
  // Order within the frame counts: drop goes, and keep is cleared and then written again, so it
  // has to end as 5 and not be lost to the DeleteAll.
  store->DeleteAll();
  store->SetInt("keep", 5);
  store->SetIntArray("arr", {1, 2});
  store->Commit();
  RawDb raw(store->FilePath());
  EXPECT_EQ(raw.Rows("SELECT key, kind, value FROM prefs ORDER BY key"),
            (Rows{{"arr", "2", EncodeIntArray({1, 2})}, {"keep", "0", "5"}}));
}

TEST(StoreSqlite, FailedCommitIsLoggedOnceAndRetriedWhole) {
  TempDir dir;
  auto store = SqlitePrefsStore::Open(dir.path());
  ASSERT_NE(store, nullptr);
  store->SetInt("a", 1);
  store->Commit();

  RawDb other(store->FilePath());
  // BEGIN IMMEDIATE takes the write lock without changing anything. In WAL mode others can still
  // read, but a second writer gets a busy error.
  other.Exec("BEGIN IMMEDIATE");  // another program holds the write lock
  LogCapture log;
  store->SetInt("a", 2);
  store->SetInt("b", 3);
  store->Commit();
  store->Commit();
  // Two commits failed but one error is logged, so a lasting problem does not flood the log when
  // commits are frequent.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not save preferences"));
  EXPECT_EQ(store->GetInt("a"), 2);
  other.Exec("ROLLBACK");

  log.Clear();
  // Neither key is set again before this commit, so both rows can only come from changes the store
  // kept after the failures.
  store->Commit();
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "again"));
  EXPECT_EQ(other.Rows("SELECT key, value FROM prefs ORDER BY key"), (Rows{{"a", "2"}, {"b", "3"}}));
}

TEST(StoreSqlite, UnchangedValuesAndEmptyCommitsDoNotTouchTheFile) {
  TempDir dir;
  auto store = SqlitePrefsStore::Open(dir.path());
  ASSERT_NE(store, nullptr);
  store->SetInt("a", 1);
  store->SetFloat("f", -0.0f);
  store->SetString("t", "x");
  store->Commit();

  RawDb other(store->FilePath());
  other.Exec("BEGIN IMMEDIATE");  // any write would now fail
  LogCapture log;
  // Setting a value equal to the stored one must leave nothing to write. With the lock held, a
  // commit that tried to write would log an error, so a count of 0 shows that no write was tried.
  store->SetInt("a", 1);
  store->SetFloat("f", -0.0f);
  store->SetString("t", "x");
  store->Commit();
  store->Commit();
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // -0 and +0 compare equal but are different values to keep.
  store->SetFloat("f", 0.0f);
  store->Commit();
  // Here the error is the wanted sign: it shows that the change of sign alone was taken as
  // something to save.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  other.Exec("ROLLBACK");
}

// Each maker damages dir/prefs.sqlite3 in its own way.
struct Damage {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything and get the
  // folder as their argument.
  void (*make)(const fs::path& dir);
  bool withWal;  // a -wal file that must move along
};

// A linear congruential generator: the same n and seed give the same bytes, so a test can call it
// again to know what a file held. Unsigned overflow wraps by definition. With seed 1 the state
// becomes 1103527590, and its bits 16 to 23 give a first byte of 198.
std::string Garbage(size_t n, unsigned seed) {
  std::string bytes(n, '\0');
  for (size_t i = 0; i < n; ++i) {
    seed = seed * 1103515245u + 12345u;
    bytes[i] = static_cast<char>(seed >> 16);
  }
  return bytes;
}

void MakeGoodDatabase(const fs::path& dir) {
  auto store = SqlitePrefsStore::Open(dir);
  ASSERT_NE(store, nullptr);
  // 200 values of 300 bytes make about 60000 bytes, so the table spans many pages and the file is
  // long enough for the later overwrite at offset 4096.
  for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(300, 'a' + i % 26));
  // The store goes out of scope right after this. Closing the last connection makes SQLite fold
  // the WAL into the main file, which is the file the callers then damage.
  store->Commit();
}

void Overwrite(const fs::path& file, size_t offset, const std::string& bytes) {
  std::string content = ReadFile(file);
  // The patch has to lie inside the file, because replacing past the end would make the file
  // longer and turn this into another kind of damage.
  ASSERT_LE(offset + bytes.size(), content.size());
  content.replace(offset, bytes.size(), bytes);
  WriteFile(file, content);
}

const Damage kDamages[] = {
    {"garbage bytes",
     [](const fs::path& dir) {
       WriteFile(dir / "prefs.sqlite3", Garbage(5000, 1));
       WriteFile(dir / "prefs.sqlite3-wal", Garbage(700, 2));
     },
     true},
    {"short text file", [](const fs::path& dir) { WriteFile(dir / "prefs.sqlite3", "not a database\n"); }, false},
    {"header overwritten",
     [](const fs::path& dir) {
       MakeGoodDatabase(dir);
       // These 15 characters cover all but the closing NUL of SQLite's 16-byte file signature, and
       // only the final digit differs from it.
       Overwrite(dir / "prefs.sqlite3", 0, "SQLite format 2");
     },
     false},
    {"table page overwritten",  // passes the header check; only the integrity check finds it
     [](const fs::path& dir) {
       MakeGoodDatabase(dir);
       // With 4096-byte pages this replaces the second page completely and leaves the first, which
       // holds the file header, untouched.
       Overwrite(dir / "prefs.sqlite3", 4096, Garbage(4096, 3));
     },
     false},
    {"another program's table",
     [](const fs::path& dir) {
       RawDb raw(dir / "prefs.sqlite3");
       // A sound SQLite file that passes an integrity check; only its columns show that the table
       // is not the store's own.
       raw.Exec("CREATE TABLE prefs(name TEXT, data BLOB)");
       raw.Exec("INSERT INTO prefs VALUES('x', x'00')");
     },
     false},
};

TEST(StoreSqlite, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    TempDir dir;
    damage.make(dir.path());
    // Both files are read before Open, which moves them. ReadFile gives an empty string for a
    // missing file, so the cases without a WAL need no special path.
    const std::string before = ReadFile(dir / "prefs.sqlite3");
    const std::string walBefore = ReadFile(dir / "prefs.sqlite3-wal");

    LogCapture log;
    auto store = SqlitePrefsStore::Open(dir.path());
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "moved it to"));
    EXPECT_TRUE(store->Keys().empty());

    const auto moved = CorruptFiles(dir.path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadFile(moved[0]), before) << "the damaged file must stay as it was";
    // SQLite pairs a WAL with its database by name, so the moved WAL has to carry the new base
    // name followed by -wal.
    if (damage.withWal) EXPECT_EQ(ReadFile(fs::path(moved[0].string() + "-wal")), walBefore);

    store->SetInt("fresh", 7);
    store->Commit();
    store.reset();
    // Drops the error of the first open, so that the count below covers the second open alone.
    log.Clear();
    store = SqlitePrefsStore::Open(dir.path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"fresh"});
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Still one file: the replacement database was accepted on reopening and not moved aside as
    // well.
    EXPECT_EQ(CorruptFiles(dir.path()).size(), 1u);
  }
}

TEST(StoreSqlite, SecondDamageInTheSameSecondGetsItsOwnName) {
  TempDir dir;
  WriteFile(dir / "prefs.sqlite3", Garbage(3000, 4));
  // The returned store is a temporary and is destroyed at the end of this statement, so the file
  // is closed before it is overwritten below.
  ASSERT_NE(SqlitePrefsStore::Open(dir.path()), nullptr);
  WriteFile(dir / "prefs.sqlite3", Garbage(3000, 5));
  ASSERT_NE(SqlitePrefsStore::Open(dir.path()), nullptr);
  const auto moved = CorruptFiles(dir.path());
  ASSERT_EQ(moved.size(), 2u);
  const std::string a = ReadFile(moved[0]), b = ReadFile(moved[1]);
  // Either order is accepted, since what matters is that both contents survive and the second move
  // did not overwrite the first.
  EXPECT_TRUE((a == Garbage(3000, 4) && b == Garbage(3000, 5)) || (a == Garbage(3000, 5) && b == Garbage(3000, 4)));
}

TEST(StoreSqlite, UnusableFolderGivesNoStore) {
  TempDir dir;
  // A plain file in the way blocks the folder for any user, whereas missing permissions would not
  // stop root.
  WriteFile(dir / "file", "x");
  LogCapture log;
  EXPECT_EQ(SqlitePrefsStore::Open(dir / "file" / "data"), nullptr);  // a folder cannot be made under a file
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(StoreSqlite, HandEditedRowsLoadWhenTheyFitTheirKind) {
  TempDir dir;
  {
    RawDb raw(dir / "prefs.sqlite3");
    raw.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value)");
    // The first three rows fit: an integer is accepted for a float, and a blob for a text, NUL
    // included. The others do not: 5000000000 is above INT_MAX (2147483647), 7 is no known kind,
    // and a word or a real does not match the kind in its row.
    raw.Exec(
        "INSERT INTO prefs VALUES ('i', 0, 5), ('f', 1, 3), ('t', 2, x'41420043'),"
        " ('textInInt', 0, 'five'), ('tooBig', 0, 5000000000), ('oddKind', 7, 1), ('realInText', 2, 1.5)");
  }
  LogCapture log;
  auto store = SqlitePrefsStore::Open(dir.path());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt("i"), 5);
  EXPECT_EQ(store->GetFloat("f"), 3.0f);
  EXPECT_EQ(store->GetString("t"), std::string("AB\0C", 4));
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"f", "i", "t"}));
  for (const char* key : {"textInInt", "tooBig", "oddKind", "realInText"}) {
    EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("Preference ") + key + " holds a value")) << key;
  }

  // Skipped rows stay as they are through commits, until deleted or set.
  store->SetInt("i", 6);
  // The store does not list this key, yet deleting it must still remove the row from the file.
  store->DeleteKey("oddKind");
  store->SetString("tooBig", "fixed");
  store->Commit();
  RawDb raw(store->FilePath());
  // The row f still reads 3 and not 3.0: loading it as a float did not rewrite the integer that
  // was stored.
  EXPECT_EQ(raw.Rows("SELECT key, kind, value FROM prefs ORDER BY key"),
            (Rows{{"f", "1", "3"},
                  {"i", "0", "6"},
                  {"realInText", "2", "1.5"},
                  {"t", "2", std::string("AB")},  // text of the blob up to its NUL
                  {"textInInt", "0", "five"},
                  {"tooBig", "2", "fixed"}}));
}

TEST(StoreSqlite, ProcessStoreIsMemoryUntilOneIsInstalled) {
  // The store is shared by the whole process, so the test first drops whatever an earlier test
  // installed.
  SetPrefs(nullptr);
  EXPECT_NE(dynamic_cast<MemoryPrefsStore*>(&Prefs()), nullptr);
  Prefs().SetInt("x", 1);
  EXPECT_EQ(Prefs().GetInt("x"), 1);

  TempDir dir;
  SetPrefs(SqlitePrefsStore::Open(dir.path()));
  ASSERT_NE(dynamic_cast<SqlitePrefsStore*>(&Prefs()), nullptr);
  // Installing a store does not carry over the values held by the one before it.
  EXPECT_FALSE(Prefs().HasKey("x"));
  Prefs().SetInt("y", 2);
  SetPrefs(nullptr);  // replacing commits what the old store was given
  EXPECT_FALSE(Prefs().HasKey("y"));
  auto reopened = SqlitePrefsStore::Open(dir.path());
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetInt("y"), 2);
}

// Sets a variable, or unsets it for a null value, and puts the earlier state back when the scope
// ends. The name is kept as a pointer and must outlive the object, which string literals do.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied because setenv may invalidate the pointer that getenv returned. An empty optional
    // means the variable was unset, which differs from being set to an empty text.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(StoreSqlite, DefaultDataDirFollowsXdg) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // An absolute XDG_DATA_HOME wins over HOME; unset, empty and relative values all fall back to
  // .local/share under HOME.
  const Case cases[] = {
      {"/data/xdg", "/home/ann", "/data/xdg/gridkeep"},
      {nullptr, "/home/ann", "/home/ann/.local/share/gridkeep"},
      {"", "/home/ann", "/home/ann/.local/share/gridkeep"},
      {"relative/xdg", "/home/ann", "/home/ann/.local/share/gridkeep"},  // relative values are invalid
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DefaultDataDir(), fs::path(c.expected));
  }
}

}  // namespace
}  // namespace gk
