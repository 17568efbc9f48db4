#pragma once
// Configuration values of the build and the run: service keys, addresses, time limits. They live
// in assets/config/services.json (comments allowed), never as constants in code.
//
// A value is looked up in this order:
//   1. Settings::Override(name, value)      what the app passes with `--set name=value`
//   2. environment GK_SETTING_<NAME>         NAME as written, or upper-cased ("GK_SETTING_TAVRIKURL")
//   3. the config file
//   4. the caller's fallback
//
//   Settings::Get("tavrikUrl")                         text
//   Settings::GetFloat("httpTimeoutSeconds", 15)       number (a bad value logs and falls back)
//   Settings::GetBool("analyticsEnabled", true)        true/false/1/0/yes/no/on/off
//   Settings::Describe("adsAppKey")                    for log lines: secrets show as "(set)"
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gk {

class Settings {
 public:
  static constexpr const char* kFileName = "config/services.json";  // under AssetsDir()

  // Reads the file (default AssetsDir()/config/services.json). A missing or broken file is a
  // logged error and leaves only overrides and fallbacks. Called lazily by the first lookup.
  static bool Load(const std::filesystem::path& file = {});
  static void Unload();                     // forget the file's values (tests)

  static void Override(const std::string& name, const std::string& value);  // wins over all
  static bool ApplyOverride(std::string_view assignment);  // "name=value"; false when malformed
  static void ClearOverrides();

  static bool Has(std::string_view name);
  static std::optional<std::string> Find(std::string_view name);
  static std::string Get(std::string_view name, std::string_view fallback = {});
  static double GetFloat(std::string_view name, double fallback);
  static long long GetInt(std::string_view name, long long fallback);
  static bool GetBool(std::string_view name, bool fallback);

  // Keys, tokens and secrets are never logged: names ending in Key, Token, Secret or Password.
  static bool IsSecret(std::string_view name);
  static std::string Describe(std::string_view name);  // the value, or "(set)"/"(unset)" for secrets
};

}  // namespace gk
