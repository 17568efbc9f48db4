/*
 * Turns integer arrays into preference text and back, holds the one store the process uses, and
 * works out the default data folder. An array becomes a kind byte plus four bytes per integer,
 * then Base64; reading undoes this in reverse, and input that fails a check is logged and gives an
 * empty array. Prefs creates a memory store when none is installed, and SetPrefs commits the old
 * store before replacing it.
 */
#include "platform/store/PrefsStore.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "platform/core/Log.h"

namespace gk {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Written as the first byte of an array, so that data of another kind is refused instead of
// misread.
constexpr uint8_t kInt32ArrayKind = 1;

// Digit value of each byte, -1 for bytes outside the alphabet.
constexpr auto kDigits = [] {
  std::array<int8_t, 256> t{};
  t.fill(-1);
  // Stops at 64 so that the string's closing zero byte does not become a digit.
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  return t;
}();

int Base64Digit(char c) { return kDigits[static_cast<unsigned char>(c)]; }

}  // namespace

// [SECTION] Base64 and the integer-array form

std::string Base64Encode(const std::vector<uint8_t>& bytes) {
  std::string out;
  // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const size_t rest = bytes.size() - i;
  // One byte fills two digits, with four zero bits at the end: the byte 1 gives digits 0 and 16,
  // so "AQ==".
  if (rest == 1) {
    const uint32_t v = uint32_t{bytes[i]} << 16;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    const uint32_t v = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> Base64Decode(const std::string& text) {
  // Padded form only: whole groups of four, "=" only as the last one or two characters.
  if (text.size() % 4 != 0) return std::nullopt;
  size_t pad = 0;
  // The length is a multiple of four here, so non-empty text has at least four characters and
  // size() - 2 is in range.
  if (!text.empty() && text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    const size_t digits = last ? 4 - pad : 4;
    uint32_t v = 0;
    for (size_t j = 0; j < 4; ++j) {
      int d = 0;
      // Padding positions add zero bits, so "AQ==" builds 65536, whose top byte is 1. An '='
      // anywhere else has no digit value and fails.
      if (j < digits) {
        d = Base64Digit(text[i + j]);
        if (d < 0) return std::nullopt;
      }
      v = v << 6 | static_cast<uint32_t>(d);
    }
    out.push_back(static_cast<uint8_t>(v >> 16));
    if (digits >= 3) out.push_back(static_cast<uint8_t>(v >> 8));
    if (digits == 4) out.push_back(static_cast<uint8_t>(v));
  }
  return out;
}

std::string EncodeIntArray(const std::vector<int32_t>& values) {
  std::vector<uint8_t> bytes;
  bytes.reserve(1 + 4 * values.size());
  bytes.push_back(kInt32ArrayKind);
  for (int32_t value : values) {
    // Shifts put the low byte first whatever the machine's byte order: {1} becomes the bytes 1, 1,
    // 0, 0, 0 and then "AQEAAAA=".
    const auto u = static_cast<uint32_t>(value);
    bytes.push_back(static_cast<uint8_t>(u));
    bytes.push_back(static_cast<uint8_t>(u >> 8));
    bytes.push_back(static_cast<uint8_t>(u >> 16));
    bytes.push_back(static_cast<uint8_t>(u >> 24));
  }
  return Base64Encode(bytes);
}

std::vector<int32_t> DecodeIntArray(const std::string& text, const std::string& key) {
  const auto bytes = Base64Decode(text);
  if (!bytes) {
    LogError("Corrupt preference file for " + key + ": not Base64");
    return {};
  }
  return DecodeIntArrayBytes(*bytes, key);
}

std::vector<int32_t> DecodeIntArrayBytes(const std::vector<uint8_t>& bytes, const std::string& key) {
  // One kind byte plus four per integer leaves remainder 1, which also guarantees that bytes[0]
  // exists below.
  if (bytes.size() % 4 != 1) {  // also the empty text, which decodes to no bytes
    LogError("Corrupt preference file for " + key);
    return {};
  }
  if (bytes[0] != kInt32ArrayKind) {
    LogError(key + " is not a " + "Int32" + " array");
    return {};
  }
  std::vector<int32_t> values(bytes.size() / 4);
  for (size_t i = 1, n = 0; i < bytes.size(); i += 4, ++n) {
    const uint32_t u = uint32_t{bytes[i]} | uint32_t{bytes[i + 1]} << 8 | uint32_t{bytes[i + 2]} << 16 |
                       uint32_t{bytes[i + 3]} << 24;
    values[n] = static_cast<int32_t>(u);
  }
  return values;
}

void PrefsStore::SetIntArray(const std::string& key, const std::vector<int32_t>& values) {
  SetString(key, EncodeIntArray(values));
}

std::vector<int32_t> PrefsStore::GetIntArray(const std::string& key) const {
  // A missing key returns quietly; without this test it would be logged as corrupt.
  if (!HasKey(key)) return {};
  // A key of another kind reads as the empty text, which is reported as corrupt.
  return DecodeIntArray(GetString(key, ""), key);
}

// [SECTION] The process's store

namespace {
std::unique_ptr<PrefsStore>& InstalledStore() {
  static std::unique_ptr<PrefsStore> store;
  return store;
}
}  // namespace

PrefsStore& Prefs() {
  auto& store = InstalledStore();
  // Code that runs before a store is installed still gets a working one, but this one keeps its
  // values only in memory.
  if (!store) store = std::make_unique<MemoryPrefsStore>();
  return *store;
}

void SetPrefs(std::unique_ptr<PrefsStore> store) {
  auto& current = InstalledStore();
  // Replacing is not a crash: what the old store was given still lands.
  if (current) current->Commit();
  // Destroys the old store, so a reference from Prefs must not be kept across this call. After a
  // null store, the next Prefs starts an empty memory store.
  current = std::move(store);
}

// [SECTION] Data folder

std::filesystem::path DefaultDataDir() {
  namespace fs = std::filesystem;
  // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    const fs::path p(xdg);
    if (p.is_absolute()) return p / "gridkeep";
  }
  std::string home;
  if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0') home = h;
  if (home.empty()) {
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) home = pw->pw_dir;
  }
  if (!home.empty()) return fs::path(home) / ".local" / "share" / "gridkeep";
  std::error_code ec;
  // This form reports failure through ec instead of throwing; the path is then empty and the
  // result is a relative one.
  fs::path here = fs::current_path(ec);
  LogWarning("No home folder found; keeping saved progress in " + (here / "gridkeep-data").string());
  return here / "gridkeep-data";
}

}  // namespace gk
