/*
 * Makes and checks compact signed tokens: three base64url parts, header, claims and MAC, joined by
 * dots. Sign encodes the first two and appends the HMAC-SHA256 of that exact text; Verify splits
 * the token, recomputes the MAC over the same characters and reads the claims only once it
 * matches. Two small helpers supply its inputs, one taking the token from a header value and the
 * other the key from a file. Nothing is kept between calls but the constant encoded header.
 */
#include "platform/identity/IdentityJwt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

namespace gk::identity {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Three bytes become four characters; a tail of one byte gives two and of two bytes three, with no
// padding. The reserved size is that count rounded up: 1 byte gives (4 + 2) / 3 = 2. Bytes go
// through unsigned char, since a negative char would spread its sign over the other bits.
std::string Base64Url(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() * 4 + 2) / 3);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += kAlphabet[v >> 6 & 63];
    out += kAlphabet[v & 63];
  }
  if (i < bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    if (i + 1 < bytes.size()) out += kAlphabet[v >> 6 & 63];
  }
  return out;
}

// Strict: unpadded base64url whose unused low bits are zero, so that one value has one spelling.
std::optional<std::string> FromBase64Url(std::string_view text) {
  // A single character left over carries six bits, too few for a byte, so no encoding has this
  // length.
  if (text.size() % 4 == 1) return std::nullopt;
  std::string out;
  unsigned acc = 0;
  int bits = 0;
  for (char c : text) {
    // The length 64 leaves out the array's terminating zero, so a zero byte in the text is not
    // taken for a digit.
    const char* at = std::char_traits<char>::find(kAlphabet, 64, c);
    if (at == nullptr) return std::nullopt;
    acc = (acc << 6 | static_cast<unsigned>(at - kAlphabet)) & 0xFFFFFF;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>(acc >> bits & 0xFF);
    }
  }
  // "QQ" decodes to "A" with four zero bits left over; "QR" would give the same byte but leaves
  // 0001, and is refused.
  if ((acc & ((1u << bits) - 1)) != 0) return std::nullopt;
  return out;
}

// Returns the raw 32 bytes of the digest, not hex text.
std::string Mac(std::string_view key, std::string_view data) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> out{};
  unsigned length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
       data.size(), out.data(), &length);
  return std::string(reinterpret_cast<const char*>(out.data()), length);
}

const std::string& Header() {
  static const std::string header = Base64Url(R"({"alg":"HS256","typ":"JWT"})");
  return header;
}

}  // namespace

// The ordered JSON type writes the claims in the order given here. A subject that is not valid
// UTF-8 does not throw: the bad bytes become replacement characters, so Verify would return that
// altered text.
std::string Sign(std::string_view key, const std::string& subject, std::int64_t expiresAt, std::int64_t issuedAt) {
  nlohmann::ordered_json claims = {{"sub", subject}, {"iat", issuedAt}, {"exp", expiresAt}};
  const std::string signedPart =
      Header() + "." + Base64Url(claims.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  return signedPart + "." + Base64Url(Mac(key, signedPart));
}

const char* FaultName(TokenFault fault) {
  switch (fault) {
    case TokenFault::None: return "none";
    case TokenFault::Missing: return "missing";
    case TokenFault::Malformed: return "malformed";
    case TokenFault::BadSignature: return "badly signed";
    case TokenFault::Expired: return "expired";
  }
  return "?";
}

TokenFault Verify(std::string_view token, std::string_view key, std::int64_t now, std::string* subject) {
  if (token.empty()) return TokenFault::Missing;
  const size_t first = token.find('.');
  // Passes "not found" on without searching; `first + 1` would wrap to 0 there.
  const size_t second = first == std::string_view::npos ? first : token.find('.', first + 1);
  if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos)
    return TokenFault::Malformed;
  const auto header = FromBase64Url(token.substr(0, first));
  const auto payload = FromBase64Url(token.substr(first + 1, second - first - 1));
  const auto signature = FromBase64Url(token.substr(second + 1));
  if (!header || !payload || !signature) return TokenFault::Malformed;
  // The algorithm is fixed: a token naming any other ("none" included) is refused before its MAC.
  const auto head = nlohmann::json::parse(*header, nullptr, false);
  if (!head.is_object() || !head.contains("alg") || head["alg"] != "HS256") return TokenFault::Malformed;
  const std::string mac = Mac(key, token.substr(0, second));
  // The sizes are compared first because the comparison reads mac.size() bytes from both sides;
  // its time does not depend on where they differ. An empty key matches no token.
  if (key.empty() || mac.size() != signature->size() ||
      CRYPTO_memcmp(mac.data(), signature->data(), mac.size()) != 0)
    return TokenFault::BadSignature;
  const auto claims = nlohmann::json::parse(*payload, nullptr, false);
  if (!claims.is_object() || !claims.contains("sub") || !claims["sub"].is_string() || !claims.contains("exp") ||
      !claims["exp"].is_number_integer())
    return TokenFault::Malformed;
  // The end itself is already too late: with exp 1000, a token passes at 999 and is expired at
  // 1000.
  if (claims["exp"].get<std::int64_t>() <= now) return TokenFault::Expired;
  // Written only on success; with any other result the caller's string keeps its old value.
  if (subject != nullptr) *subject = claims["sub"].get<std::string>();
  return TokenFault::None;
}

// The scheme is matched exactly, capital letter and single space included. The result is a view
// into the argument and lives no longer than its text; an empty one makes Verify answer Missing.
std::string_view BearerToken(std::string_view authorization) {
  constexpr std::string_view kScheme = "Bearer ";
  if (authorization.substr(0, kScheme.size()) != kScheme) return {};
  return authorization.substr(kScheme.size());
}

std::optional<std::string> ReadKeyFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  // An empty file fails here, as getline reads nothing; a file that starts with a line break gets
  // as far as the empty-line test below.
  if (!in || !std::getline(in, line)) {
    if (error != nullptr) *error = "cannot read the key file " + path;
    return std::nullopt;
  }
  // The file is read in binary, so a CRLF line end leaves its "\r", which would otherwise become
  // part of the key and change every MAC.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.empty()) {
    if (error != nullptr) *error = "the key file " + path + " holds no key on its first line";
    return std::nullopt;
  }
  return line;
}

}  // namespace gk::identity
