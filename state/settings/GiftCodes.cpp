/*
 * Reads the gift codes from a JSON resource and keeps them in one process-wide state. Codes()
 * loads on first use through Load, which passes the text to LoadFromText; Unload drops the state
 * so that the next Codes() call reads again. A position in the list identifies the reward, so
 * entries are never compacted.
 */
#include "state/settings/GiftCodes.h"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace {
struct GiftCodeState {
  bool loaded = false;
  std::vector<std::string> codes;
};
// A function-local static is built on first call, so it does not depend on the order in which
// globals are initialized.
GiftCodeState& Gift() {
  static GiftCodeState s;
  return s;
}
// A reset of the engine forgets the codes, as a new process would; the next use reads them again.
[[maybe_unused]] const bool kResetHooked = (gk::Engine::AddResetListener([] { GiftCodes::Unload(); }), true);
}  // namespace

std::string GiftCodes::UpperInvariant(std::string_view s) {
  std::string out(s);
  // Only the bytes a to z change, so multi-byte UTF-8 letters pass through intact and the locale
  // plays no part.
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

bool GiftCodes::LoadFromText(std::string_view text, std::string_view origin) {
  GiftCodeState& g = Gift();
  // Set before parsing, so a broken text is not parsed and logged again on each Codes() call.
  g.loaded = true;
  g.codes.clear();
  const std::string where(origin);
  // The last two arguments turn off exceptions, giving a discarded value on bad syntax, and allow
  // comments in the file.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false, true);
  if (j.is_discarded() || !j.is_object() || !j.contains("codeGame") || !j["codeGame"].is_array()) {
    gk::LogError(where + ": expected {\"codeGame\": [\"CODE\", ...]}; no gift code is accepted");
    return false;
  }
  const auto& list = j["codeGame"];
  if (list.size() > kMaxCodes)
    gk::LogWarning(where + ": only the first " + std::to_string(kMaxCodes) + " gift codes have a reward; the rest are ignored");
  bool any = false;
  for (size_t i = 0; i < list.size() && i < kMaxCodes; ++i) {
    // The index is the reward, so a bad entry keeps its place as a code that never matches.
    std::string code;
    if (!list[i].is_string()) {
      gk::LogError(where + ": gift code " + std::to_string(i) + " is not a text; it is disabled");
    } else {
      code = list[i].get<std::string>();
      if (code.empty()) gk::LogError(where + ": gift code " + std::to_string(i) + " is empty; it is disabled");
      std::string upper = UpperInvariant(code);
      if (upper != code) {
        gk::LogWarning(where + ": gift code " + std::to_string(i) + " has lower-case letters; typed codes are upper-cased, so it is upper-cased too");
        code = upper;
      }
    }
    any = any || !code.empty();
    // ["", "abc"] is stored as {"", "ABC"}: the second code keeps index 1, and the result is true
    // because one entry is usable.
    g.codes.push_back(std::move(code));
  }
  return any;
}

bool GiftCodes::Load() {
  auto text = gk::Resources::LoadText(kResource);
  if (!text) {
    Gift().loaded = true;
    Gift().codes.clear();
    gk::LogError(std::string("Gift codes: ") + kResource + " is missing; no gift code is accepted");
    return false;
  }
  return LoadFromText(text->text, kResource);
}

const std::vector<std::string>& GiftCodes::Codes() {
  if (!Gift().loaded) Load();
  return Gift().codes;
}

void GiftCodes::Unload() {
  Gift().loaded = false;
  Gift().codes.clear();
}

