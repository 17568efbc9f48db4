#pragma once
// Term tables: every player-facing text is looked up by a term key ("Notification/Notifice_DontHaveGem").
// Tables are CSV files under assets/i18n (header "Key,English,Vietnamese", one row per term; columns
// are found by their header names, cells may be quoted). A broken row is logged and skipped.
// The current language is kept across runs in the preferences store under "gk.language".
// Thread-safe; listeners run on the thread that changed the language.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace gk {

class Localization {
 public:
  // --- Tables ---
  // Tables load in file-name order and merge; a key defined again takes the later row.
  static bool LoadTables(const std::filesystem::path& dir);  // every *.csv in dir; false when none loads
  static bool LoadTablesOnce();                              // AssetsDir()/i18n, the first time only
  static void Clear();  // tests: forget tables, warnings, language and listeners, as in a new run

  // --- Lookup (the first lookup with no table loaded calls LoadTablesOnce()) ---
  // The term in the current language; the English text when that language has none; else the key,
  // with one logged warning per missing key.
  static std::string Get(const std::string& term);
  static bool HasTerm(const std::string& term);
  // Get() with "{0}", "{1}", ... replaced by the arguments (a placeholder without one stays as it is).
  static std::string Format(const std::string& term, const std::vector<std::string>& args);

  // --- Language ---
  static const std::vector<std::string>& Languages();       // {"English", "Vietnamese"}
  static std::string CurrentLanguage();                     // from the store on first use, else DeviceLanguage()
  static bool SetCurrentLanguage(const std::string& name);  // false (and unchanged) for an unknown name; stored
  static std::string DeviceLanguage();  // LANGUAGE / LC_ALL / LC_MESSAGES / LANG: "vi..." Vietnamese, else English

  // Called after every language change (setting the language already current is no change), so
  // visible texts can be re-read. A listener may add or remove listeners.
  static int AddLanguageChangedListener(std::function<void()> listener);  // the id to remove it by
  static void RemoveLanguageChangedListener(int id);
};

}  // namespace gk
