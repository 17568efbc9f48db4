#pragma once
#include <string>
#include <string_view>
#include <vector>

// The gift codes: a setting in assets/config/giftcodes.json ({"codeGame": ["...", "..."]}), read
// at start-up. Code i pays reward i; only two rewards exist, so at most two codes count. A missing
// or broken file leaves no code (every typed code is refused) and says so in the log.
class GiftCodes {
 public:
  static constexpr const char* kResource = "config/giftcodes.json";
  static constexpr size_t kMaxCodes = 2;
  static const std::vector<std::string>& Codes();  // loads on first use
  static bool Load();                              // from the assets; false when nothing usable
  static bool LoadFromText(std::string_view json, std::string_view origin = "giftcodes");
  static void Unload();                            // tests: forget, so the next use loads again
  static std::string UpperInvariant(std::string_view s);  // ASCII letters only; nothing trimmed
};
