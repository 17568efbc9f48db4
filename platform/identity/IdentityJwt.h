#pragma once
// The account's identity token: a JSON Web Token signed with HMAC-SHA256 ("HS256") whose `sub` is
// the account id and `exp` its end (Unix seconds). The sign-in signs it, the web service checks it;
// both read the shared key from a file whose first line is the key.
//
//   auto key = gk::identity::ReadKeyFile(path, &error);        // the first line's bytes
//   std::string t = gk::identity::Sign(*key, "gs-42", now + 3600, now);
//   auto fault = gk::identity::Verify(t, *key, now, &subject);  // TokenFault::None when good
//
// A token is a secret: nothing here logs one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gk::identity {

std::string Sign(std::string_view key, const std::string& subject, std::int64_t expiresAt, std::int64_t issuedAt);

enum class TokenFault { None, Missing, Malformed, BadSignature, Expired };
const char* FaultName(TokenFault fault);  // "missing", "malformed", ... for log lines

// Checks the form, the algorithm (HS256 only), the signature and `exp` > now; on success *subject
// is the token's `sub`.
TokenFault Verify(std::string_view token, std::string_view key, std::int64_t now, std::string* subject);

// The token of an "Authorization: Bearer <token>" header value; empty when it is not one.
std::string_view BearerToken(std::string_view authorization);

// The key: the bytes of the file's first line (without its line end). None, with the reason, when
// the file cannot be read or its first line is empty.
std::optional<std::string> ReadKeyFile(const std::string& path, std::string* error = nullptr);

}  // namespace gk::identity
