/*
 * Answers lookups by name from an override map, the process environment and a map filled from a
 * JSON file. The typed getters call Find, which stops at the first source that has the name, and
 * then parse the text it returns. Both maps sit in one process-wide struct, and the first lookup
 * that gets past the other sources loads the file. Values are kept as text whatever their JSON
 * type, so file values and overrides take the same parsing path.
 */
#include "platform/services/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace gk {

namespace {
struct Store {
  std::map<std::string, std::string, std::less<>> file;
  std::map<std::string, std::string, std::less<>> overrides;
  // Means a load was tried, not that it succeeded, so an unreadable file is not retried on every
  // lookup.
  bool loaded = false;
};
Store& S() {
  static Store s;
  return s;
}

void EnsureLoaded() {
  if (!S().loaded) Settings::Load();
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string EnvName(std::string_view name, bool upper) {
  std::string out = "GK_SETTING_";
  for (char c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    if (!std::isalnum(u)) c = '_';
    out += upper ? static_cast<char>(std::toupper(u)) : c;
  }
  return out;
}

bool ValidName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
  });
}
}  // namespace

bool Settings::Load(const std::filesystem::path& file) {
  std::filesystem::path path = file.empty() ? AssetsDir() / kFileName : file;
  // Old values go before the file is opened, so a failed reload leaves none of them behind;
  // overrides stay.
  S().file.clear();
  S().loaded = true;
  std::ifstream in(path);
  if (!in) {
    LogError("Settings: cannot read " + path.string() + "; only overrides and defaults apply");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false,
                                             /*ignore_comments=*/true);
  if (doc.is_discarded() || !doc.is_object()) {
    LogError("Settings: " + path.string() + " is not a JSON object; only overrides and defaults apply");
    return false;
  }
  for (auto& [key, value] : doc.items()) {
    if (value.is_string()) {
      S().file[key] = value.get<std::string>();
    } else if (value.is_boolean()) {
      S().file[key] = value.get<bool>() ? "true" : "false";
    } else if (value.is_number()) {
      // dump keeps the JSON spelling: 15 becomes "15", which GetInt accepts, but 15.0 becomes
      // "15.0", which it refuses.
      S().file[key] = value.dump();
    } else if (!value.is_null()) {
      LogWarning("Settings: '" + key + "' in " + path.string() + " is not a text, number or flag; ignored");
    }
  }
  return true;
}

void Settings::Unload() {
  S().file.clear();
  S().loaded = true;  // stays empty until Load() is called again
}

void Settings::Override(const std::string& name, const std::string& value) { S().overrides[name] = value; }

bool Settings::ApplyOverride(std::string_view assignment) {
  size_t eq = assignment.find('=');
  // Splits at the first '=', so "a=b=c" sets a to "b=c" and "a=" sets it to the empty text.
  // Without '=' the name is empty, which ValidName rejects.
  std::string_view name = eq == std::string_view::npos ? std::string_view{} : assignment.substr(0, eq);
  if (!ValidName(name)) {
    LogError("Settings: '--set " + std::string(name.empty() ? assignment.substr(0, 40) : name) +
             "' is not of the form name=value");
    return false;
  }
  Override(std::string(name), std::string(assignment.substr(eq + 1)));
  // Describe must follow Override to show the new value; it hides the value of secret names.
  LogInfo("Settings: " + std::string(name) + " = " + Describe(name) + " (set on the command line)");
  return true;
}

void Settings::ClearOverrides() { S().overrides.clear(); }

std::optional<std::string> Settings::Find(std::string_view name) {
  // An override or environment value returns before EnsureLoaded, so it does not cause the file to
  // be read. An empty value still counts as found and hides the later sources.
  if (auto it = S().overrides.find(name); it != S().overrides.end()) return it->second;
  for (bool upper : {false, true})
    if (const char* env = std::getenv(EnvName(name, upper).c_str())) return std::string(env);
  EnsureLoaded();
  if (auto it = S().file.find(name); it != S().file.end()) return it->second;
  return std::nullopt;
}

bool Settings::Has(std::string_view name) { return Find(name).has_value(); }

std::string Settings::Get(std::string_view name, std::string_view fallback) {
  auto v = Find(name);
  return v ? *v : std::string(fallback);
}

double Settings::GetFloat(std::string_view name, double fallback) {
  auto v = Find(name);
  if (!v) return fallback;
  // Invariant form whatever the locale: from_chars never reads the C locale.
  double out = 0;
  const char* b = v->data();
  const char* e = b + v->size();
  auto [p, ec] = std::from_chars(b, e, out);
  // p != e refuses trailing text: "15s" parses as 15 but stops at the s, so the fallback is used.
  // Empty text and out-of-range numbers fail through ec.
  if (ec != std::errc() || p != e) {
    LogWarning("Settings: '" + std::string(name) + "' is not a number; using " + std::to_string(fallback));
    return fallback;
  }
  return out;
}

long long Settings::GetInt(std::string_view name, long long fallback) {
  auto v = Find(name);
  if (!v) return fallback;
  long long out = 0;
  const char* b = v->data();
  const char* e = b + v->size();
  auto [p, ec] = std::from_chars(b, e, out);
  // "15.5" stops at the point and gives the fallback rather than being cut to 15.
  if (ec != std::errc() || p != e) {
    LogWarning("Settings: '" + std::string(name) + "' is not an integer; using " + std::to_string(fallback));
    return fallback;
  }
  return out;
}

bool Settings::GetBool(std::string_view name, bool fallback) {
  auto v = Find(name);
  if (!v) return fallback;
  std::string l = Lower(*v);
  if (l == "true" || l == "1" || l == "yes" || l == "on") return true;
  if (l == "false" || l == "0" || l == "no" || l == "off") return false;
  LogWarning("Settings: '" + std::string(name) + "' is not a flag; using " + (fallback ? "true" : "false"));
  return fallback;
}

bool Settings::IsSecret(std::string_view name) {
  std::string l = Lower(name);
  // The length test comes first so that the subtraction cannot wrap for a name shorter than the
  // suffix.
  for (std::string_view suffix : {"key", "token", "secret", "password"})
    if (l.size() >= suffix.size() && l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0) return true;
  return false;
}

std::string Settings::Describe(std::string_view name) {
  auto v = Find(name);
  // An empty secret shows as "(unset)", while an empty ordinary value shows as a pair of quotes.
  if (IsSecret(name)) return v && !v->empty() ? "(set)" : "(unset)";
  return v ? "\"" + *v + "\"" : "(unset)";
}

}  // namespace gk
