#pragma once
// The preferences store: the key-value store the save writes to.
//
// Values keep the kind they were set with (32-bit integer, 32-bit float, text). Integer arrays are
// kept as text: Base64 of the byte 1 followed by each element as four little-endian bytes.
// Writes made during a frame are held until Commit() writes them all in one transaction; the frame
// loop calls it at the end of every frame and before a pause or quit notification returns, so a save
// of all keys lands whole or not at all.
//
// On-disk layout (inspect a save with: sqlite3 prefs.sqlite3 'SELECT * FROM prefs'):
//
//   CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value);
//     kind 0  int    value is an INTEGER holding the 32-bit value
//     kind 1  float  value is a REAL holding exactly the float's value (NULL for NaN)
//     kind 2  text   value is TEXT (integer arrays and record lists are texts too)
//
//   The database is in WAL mode with synchronous=FULL, so a committed frame survives a crash or a
//   power cut, and a frame that was not committed leaves no trace.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gk {

enum class PrefKind { Int, Float, Text };

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  virtual bool HasKey(const std::string& key) const = 0;                  // Key present (any kind)
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;  // fallback when missing or not an int
  virtual float GetFloat(const std::string& key, float fallback = 0.0f) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, std::string_view value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  virtual std::optional<PrefKind> KindOf(const std::string& key) const = 0;  // Stored kind, or none
  virtual std::vector<std::string> Keys() const = 0;                        // Every key, sorted

  // Makes every write since the last commit durable, as one transaction. Cheap when nothing changed.
  virtual void Commit() = 0;

  // Integer-array form over SetString/GetString. A missing key reads as an empty array. A text that
  // is not Base64, whose byte count is not 1 + 4n, or whose first byte is not 1 logs an error naming
  // the key and reads as an empty array.
  void SetIntArray(const std::string& key, const std::vector<int32_t>& values);
  std::vector<int32_t> GetIntArray(const std::string& key) const;
};

// Base64 (RFC 4648, padded) and the integer-array byte form, shared by the store and its tests.
std::string Base64Encode(const std::vector<uint8_t>& bytes);
std::optional<std::vector<uint8_t>> Base64Decode(const std::string& text);  // none when not Base64
std::string EncodeIntArray(const std::vector<int32_t>& values);
// Decodes the array form; on failure logs the error naming `key` and returns an empty array.
std::vector<int32_t> DecodeIntArray(const std::string& text, const std::string& key);
// The same from bytes already Base64-decoded (for a caller that has checked the text is Base64).
std::vector<int32_t> DecodeIntArrayBytes(const std::vector<uint8_t>& bytes, const std::string& key);

// A store in memory only: for tests, and the fallback when no data folder can be written.
class MemoryPrefsStore final : public PrefsStore {
 public:
  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int fallback = 0) const override;
  float GetFloat(const std::string& key, float fallback = 0.0f) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, std::string_view value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  std::optional<PrefKind> KindOf(const std::string& key) const override;
  std::vector<std::string> Keys() const override;
  void Commit() override { ++commits_; }
  int CommitCount() const { return commits_; }  // Commit() calls so far

 private:
  struct Value;
  const Value* Find(const std::string& key) const;
  Value& Slot(const std::string& key);  // Existing or new entry, kept in key order
  std::vector<std::pair<std::string, std::shared_ptr<Value>>> values_;  // sorted by key
  int commits_ = 0;
};

// The store on disk: a SQLite database "prefs.sqlite3" in the data folder (WAL, synchronous=FULL).
// Table prefs(key TEXT PRIMARY KEY, kind INTEGER 0 int / 1 float / 2 text, value), see the top of
// this file. A file that cannot be opened or fails its integrity check is moved aside, with its -wal
// and -shm files, to "prefs.sqlite3.corrupt-<unix time>" with a logged error, and the store starts
// empty.
//
// The rows are read into memory at open; reads are served from memory and see this process's
// uncommitted writes. Writes are remembered until Commit(), which writes every changed key in one
// transaction; a value set to what the store already holds is not written again. A failed commit
// (disk full, file locked by another program) is logged, rolled back whole and retried by the next
// Commit(). The store assumes it is the only writer of its file while it is open.
// A row whose value does not fit its kind (edited by hand) is skipped with a warning and left as it
// is in the file; HasKey reports it missing until it is set again.
class SqlitePrefsStore final : public PrefsStore {
 public:
  // Opens or creates dataDir/prefs.sqlite3, creating the folder too. Nullptr (after a logged error)
  // when no usable database can be had there; the caller then falls back to a MemoryPrefsStore.
  static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& dataDir);
  // Does NOT commit: writes since the last Commit() are dropped, exactly as a crash would drop them.
  ~SqlitePrefsStore() override;

  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int fallback = 0) const override;
  float GetFloat(const std::string& key, float fallback = 0.0f) const override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  void SetInt(const std::string& key, int value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, std::string_view value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  std::optional<PrefKind> KindOf(const std::string& key) const override;
  std::vector<std::string> Keys() const override;
  void Commit() override;

  const std::filesystem::path& FilePath() const;  // dataDir/prefs.sqlite3

 private:
  struct Impl;
  explicit SqlitePrefsStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// The process's store. Until one is installed, a MemoryPrefsStore serves.
PrefsStore& Prefs();
// Commits the store being replaced, then installs `store` (nullptr: back to a fresh memory store).
void SetPrefs(std::unique_ptr<PrefsStore> store);

// The player's data folder: --data-dir, else $XDG_DATA_HOME/gridkeep, else ~/.local/share/gridkeep.
std::filesystem::path DefaultDataDir();

}  // namespace gk
