/*
 * Keeps one process-wide table of terms, each with its texts in the order of Languages(), and
 * answers look-ups from it in the current language. Term files are parsed into records, matched to
 * languages by their header and merged into the table, on request or at the first look-up. The
 * language comes from the preferences store or, failing that, from the locale variables. The
 * public methods take the state's mutex and hand the state to helpers that expect it locked;
 * language listeners are called after it is released.
 */
#include "platform/i18n/Localization.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Csv.h"
#include "platform/core/Utf8.h"
#include "platform/store/PrefsStore.h"

namespace gk {
namespace {

constexpr const char* kLanguageKey = "gk.language";

// Everything here is guarded by `mutex`, which is not recursive: a helper that is given the State
// must not call a public method that locks it.
struct State {
  std::mutex mutex;
  std::unordered_map<std::string, std::vector<std::string>> terms;  // key -> text per Languages() index
  // Keys already reported, so a text looked up every frame logs one line and not one per frame.
  std::unordered_set<std::string> warnedMissing;
  std::optional<std::string> current;  // resolved on first use
  bool anyLoadTried = false;           // a LoadTables* call since the last Clear()
  // Empty until the first attempt; a false is kept too, so a failed load is not repeated by the
  // next call.
  std::optional<bool> loadedOnce;      // result of LoadTablesOnce()
  std::vector<std::pair<int, std::function<void()>>> listeners;
  int nextListenerId = 1;
};

State& S() {
  static State state;
  return state;
}

// The position in Languages(), which is also the index into a term's texts, or -1 for a name not
// listed there.
int LanguageIndex(const std::string& name) {
  const auto& langs = Localization::Languages();
  const auto it = std::ranges::find(langs, name);
  return it == langs.end() ? -1 : static_cast<int>(it - langs.begin());
}

// Reads one table into `terms`. False (with a logged error) when the file cannot be used at all.
bool LoadFile(const std::filesystem::path& file, State& s) {
  const std::string source = file.filename().string();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LogError("Localization: cannot read " + file.string());
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  if (!IsValidUtf8(text)) LogWarning("Localization: " + source + " is not valid UTF-8; some texts may show wrongly");

  const std::vector<CsvRecord> records = ParseCsvRecords(text, source);
  if (records.empty()) {
    LogError("Localization: " + source + " has no header line");
    return false;
  }
  // Columns are found by their header names, so a table may order them freely or add notes.
  int keyColumn = -1;
  // For each language the column its texts stand in, -1 while the header has not named it. With
  // "Key,Note,Vietnamese" this ends as {-1, 2}, and the English text of each row stays empty.
  std::vector<int> languageColumn(Localization::Languages().size(), -1);
  const auto& header = records.front().cells;
  for (size_t c = 0; c < header.size(); ++c) {
    const std::string name(TrimCsvCell(header[c]));
    // The first column of a given name counts; a repeated header is ignored.
    if (name == "Key" && keyColumn < 0) keyColumn = static_cast<int>(c);
    if (const int lang = LanguageIndex(name); lang >= 0 && languageColumn[lang] < 0) {
      languageColumn[lang] = static_cast<int>(c);
    }
  }
  // One language column is enough to use the file; it is refused only without a key column or with
  // no language at all.
  if (keyColumn < 0 || std::ranges::all_of(languageColumn, [](int c) { return c < 0; })) {
    LogError("Localization: " + source + " lacks the header \"Key,English,Vietnamese\"; file skipped");
    return false;
  }

  for (size_t r = 1; r < records.size(); ++r) {
    const CsvRecord& row = records[r];
    const std::string where = source + ":" + std::to_string(row.line);
    // Extra cells suggest that a comma split a text, which would shift the later columns, so the
    // row is not used. Fewer cells are accepted, and the missing ones read as empty.
    if (row.cells.size() > header.size()) {
      LogWarning("Localization: " + where + ": more cells than the header (an unquoted comma?); row skipped");
      continue;
    }
    auto cell = [&](int c) { return c >= 0 && c < static_cast<int>(row.cells.size()) ? row.cells[c] : std::string(); };
    const std::string key(TrimCsvCell(cell(keyColumn)));
    if (key.empty()) {
      // A row of nothing but empty cells, such as ",,", is passed over without a warning.
      if (std::ranges::any_of(row.cells, [](const std::string& v) { return !v.empty(); })) {
        LogWarning("Localization: " + where + ": row without a key; skipped");
      }
      continue;
    }
    std::vector<std::string> texts(languageColumn.size());
    for (size_t lang = 0; lang < languageColumn.size(); ++lang) texts[lang] = cell(languageColumn[lang]);
    // `texts` is passed as a copy, so it is still whole for the assignment below when the key
    // exists already. That replaces all languages of the term: an empty cell in the later row
    // clears the earlier text.
    const auto [it, added] = s.terms.try_emplace(key, texts);
    if (!added) {
      LogWarning("Localization: " + where + ": term \"" + key + "\" defined again; the later row wins");
      it->second = std::move(texts);
    }
  }
  return true;
}

bool LoadDir(const std::filesystem::path& dir, State& s) {
  // Set before anything can fail, so that look-ups after a failed load do not try the default
  // folder again and again.
  s.anyLoadTried = true;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    LogError("Localization: no term folder " + dir.string());
    return false;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.is_regular_file(ec) && entry.path().extension() == ".csv") files.push_back(entry.path());
  }
  std::ranges::sort(files);  // later files win on a duplicate key, so keep the order stable
  bool any = false;
  // LoadFile stands first in the "or" so that it runs for every file; the other way round, loading
  // would stop after the first success.
  for (const auto& file : files) any = LoadFile(file, s) || any;
  if (!any) LogError("Localization: no term table loaded from " + dir.string());
  return any;
}

// Remembers only its own result: after a LoadTables() call this still loads the assets folder once
// and merges it over the terms already there.
bool LoadOnce(State& s) {
  if (!s.loadedOnce) s.loadedOnce = LoadDir(AssetsDir() / "i18n", s);
  return *s.loadedOnce;
}

// Only names found in Languages() end up in `current`, either a stored name checked here or the
// device's. Lookup relies on this when it uses the index without a test for -1.
const std::string& Current(State& s) {
  if (!s.current) {
    const std::string stored = Prefs().GetString(kLanguageKey);
    if (LanguageIndex(stored) >= 0) {
      s.current = stored;
    } else {
      if (!stored.empty()) LogWarning("Localization: stored language \"" + stored + "\" is unknown; using the device's");
      s.current = Localization::DeviceLanguage();
    }
  }
  return *s.current;
}

// The text of a term, or none when the table has no text for it.
std::optional<std::string> Lookup(State& s, const std::string& term) {
  if (!s.anyLoadTried) LoadOnce(s);
  const auto it = s.terms.find(term);
  if (it != s.terms.end()) {
    const std::string& own = it->second[LanguageIndex(Current(s))];
    if (!own.empty()) return own;
    if (!it->second[0].empty()) return it->second[0];  // English stands in for a missing translation
  }
  if (s.warnedMissing.insert(term).second) LogWarning("Localization: no text for term \"" + term + "\"");
  return std::nullopt;
}

// Replaces each "{n}" by args[n] in one pass; placeholders without an argument stay as they are.
std::string ReplacePlaceholders(const std::string& text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      size_t j = i + 1;
      size_t index = 0;
      // Reads at most four digits, which bounds the index. "{12}" gives 12; in "{12345}" the fifth
      // digit stands where the brace is expected, so the text stays as written, as does "{}".
      while (j < text.size() && j - i <= 4 && text[j] >= '0' && text[j] <= '9') {
        index = index * 10 + (text[j++] - '0');
      }
      if (j > i + 1 && j < text.size() && text[j] == '}' && index < args.size()) {
        out += args[index];
        i = j + 1;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

// Cuts at the first separator and compares the rest without regard to case: "vi_VN.UTF-8" and
// "vi:en" both leave "vi", while "vie" has three letters and gives English.
std::string LanguageFromLocale(const std::string& value) {
  // "vi", "vi_VN.UTF-8", "vi-VN", "vi@..." name Vietnamese; everything else falls back to English.
  const std::string code = value.substr(0, value.find_first_of("_-.@:"));
  if (code.size() == 2 && (code[0] == 'v' || code[0] == 'V') && (code[1] == 'i' || code[1] == 'I')) {
    return "Vietnamese";
  }
  return "English";
}

}  // namespace

bool Localization::LoadTables(const std::filesystem::path& dir) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return LoadDir(dir, s);
}

bool Localization::LoadTablesOnce() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return LoadOnce(s);
}

// `nextListenerId` is left running, so an id handed out before the call cannot remove a listener
// added after it.
void Localization::Clear() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.terms.clear();
  s.warnedMissing.clear();
  s.current.reset();
  s.anyLoadTried = false;
  s.loadedOnce.reset();
  s.listeners.clear();
}

std::string Localization::Get(const std::string& term) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return Lookup(s, term).value_or(term);
}

// Tells whether a row defined the key, not whether it has a text: for a row with empty texts this
// is true while Get() returns the key.
bool Localization::HasTerm(const std::string& term) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (!s.anyLoadTried) LoadOnce(s);
  return s.terms.contains(term);
}

// Get() takes and releases the lock itself; the replacement works on its own copy of the text.
std::string Localization::Format(const std::string& term, const std::vector<std::string>& args) {
  return ReplacePlaceholders(Get(term), args);
}

// English must stay first, because Lookup falls back to index 0.
const std::vector<std::string>& Localization::Languages() {
  static const std::vector<std::string> kLanguages = {"English", "Vietnamese"};
  return kLanguages;
}

std::string Localization::CurrentLanguage() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return Current(s);
}

bool Localization::SetCurrentLanguage(const std::string& name) {
  State& s = S();
  std::vector<int> toCall;
  {
    std::lock_guard lock(s.mutex);
    if (LanguageIndex(name) < 0) {
      LogWarning("Localization: unknown language \"" + name + "\"; language unchanged");
      return false;
    }
    // Has to be read before the assignment below, and resolves the old language if nobody has
    // asked for it yet.
    const bool changed = Current(s) != name;
    s.current = name;
    // Done even when the language is unchanged: one that came from the device is not in the store
    // yet, and choosing it explicitly fixes it for later runs.
    if (Prefs().GetString(kLanguageKey) != name) Prefs().SetString(kLanguageKey, name);
    if (!changed) return true;
    // Collects ids instead of functions, so each can be looked up again just before its call.
    // Listeners added during the round are not in this list and wait for the next change.
    for (const auto& [id, fn] : s.listeners) toCall.push_back(id);
  }
  // Listeners run unlocked, so they may read texts or add and remove listeners; one removed by an
  // earlier listener is not called.
  for (const int id : toCall) {
    std::function<void()> fn;
    {
      std::lock_guard lock(s.mutex);
      const auto it = std::ranges::find_if(s.listeners, [id](const auto& l) { return l.first == id; });
      if (it == s.listeners.end()) continue;
      // Copied, so the function outlives its entry if the listener removes itself while running.
      fn = it->second;
    }
    if (fn) fn();
  }
  return true;
}

std::string Localization::DeviceLanguage() {
  // The usual precedence of the locale variables; LANGUAGE may list several ("vi:en"), the first counts.
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    // The first variable that is set and not empty decides, whatever it names: LANGUAGE=en with
    // LANG=vi_VN gives English.
    if (value != nullptr && *value != '\0') return LanguageFromLocale(value);
  }
  return "English";
}

int Localization::AddLanguageChangedListener(std::function<void()> listener) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  const int id = s.nextListenerId++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Localization::RemoveLanguageChangedListener(int id) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [id](const auto& l) { return l.first == id; });
}

}  // namespace gk
