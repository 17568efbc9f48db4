// The identity token: what the sign-in signs is what the service accepts, and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "platform/identity/IdentityJwt.h"
#include "tests/support/TempDir.h"

namespace {

namespace id = gk::identity;
// Each call is given its time as an argument, so the tests meet the expiry edge to the second
// without waiting on a real clock.
constexpr std::int64_t kNow = 1'800'000'000;

TEST(IdentityJwt, ASignedTokenVerifiesWithItsKeyUntilItsEnd) {
  const std::string token = id::Sign("key", "gs-42", kNow + 60, kNow);
  // Two dots separate three parts: header, payload and signature.
  EXPECT_EQ(std::count(token.begin(), token.end(), '.'), 2);
  EXPECT_EQ(token.substr(0, token.find('.')), "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9");  // {"alg":"HS256","typ":"JWT"}
  std::string subject;
  EXPECT_EQ(id::Verify(token, "key", kNow, &subject), id::TokenFault::None);
  EXPECT_EQ(subject, "gs-42");
  // The end itself is already too late: with an end of kNow + 60, the token passes at +59 and is
  // Expired at +60. The null subject pointer shows that a caller may skip that result.
  EXPECT_EQ(id::Verify(token, "key", kNow + 59, nullptr), id::TokenFault::None);
  EXPECT_EQ(id::Verify(token, "key", kNow + 60, nullptr), id::TokenFault::Expired);
  EXPECT_EQ(id::Verify(token, "kez", kNow, nullptr), id::TokenFault::BadSignature);
  EXPECT_EQ(id::Verify(token, "", kNow, nullptr), id::TokenFault::BadSignature);
}

// A token signed by another implementation (Python's hmac, key "secret"), so the signature is the
// standard one, not only our own.
TEST(IdentityJwt, VerifiesAStandardToken) {
  // The signature covers the exact text of the first two parts, so changing any character of them
  // here needs a new signature too.
  const std::string token =
      "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiIxMjM0NTY3ODkwIiwibmFtZSI6IkpvaG4gRG9lIiwiZXhwIjo0MTAyNDQ0ODAwfQ."
      "hAlsnGmujFTjG3FmJEY9yarausZI0iVUrzZ45Fz8_uw";
  std::string subject;
  EXPECT_EQ(id::Verify(token, "secret", kNow, &subject), id::TokenFault::None);
  EXPECT_EQ(subject, "1234567890");
}

TEST(IdentityJwt, MalformedTokensAreRefused) {
  const std::string good = id::Sign("key", "gs-1", kNow + 60, kNow);
  // Each case breaks the shape of a token that is otherwise good, and the answer must be Malformed
  // rather than BadSignature. The plus sign belongs to plain base64 but not to base64url, and a
  // JWT carries no = padding.
  const std::pair<const char*, std::string> cases[] = {
      {"two parts", good.substr(0, good.rfind('.'))},
      {"four parts", good + ".x"},
      {"not base64url", "a+b." + good.substr(good.find('.') + 1)},
      {"padded", good + "="},
      {"header not JSON", "bm90." + good.substr(good.find('.') + 1)},
  };
  for (const auto& [name, token] : cases) EXPECT_EQ(id::Verify(token, "key", kNow, nullptr), id::TokenFault::Malformed) << name;
  // An empty token is told apart from a damaged one.
  EXPECT_EQ(id::Verify("", "key", kNow, nullptr), id::TokenFault::Missing);
}

TEST(IdentityJwt, BearerTokenTakesOnlyTheBearerScheme) {
  EXPECT_EQ(id::BearerToken("Bearer abc"), "abc");
  // The scheme is matched with its capital letter, and a refusal is an empty string, the same as
  // for no header text.
  EXPECT_EQ(id::BearerToken("bearer abc"), "");
  EXPECT_EQ(id::BearerToken("Basic abc"), "");
  EXPECT_EQ(id::BearerToken(""), "");
}

TEST(IdentityJwt, TheKeyIsTheFirstLinesBytes) {
  gk::testing::TempDir dir("gk-identity");
  // Only the line end is cut, as LF or CR LF, so a space before it stays part of the key. An empty
  // first line gives no key even when a second line has text.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"k3y with spaces \n", "k3y with spaces "},
      {"crlf\r\nsecond", "crlf"},
      {"no line end", "no line end"},
      {"\nsecond line", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, key] : cases) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // ReadKeyFile opens it. Binary mode keeps the CR LF case as written.
    std::ofstream(dir / "key", std::ios::binary) << text;
    std::string error;
    EXPECT_EQ(id::ReadKeyFile((dir / "key").string(), &error), key) << text;
    if (!key) EXPECT_NE(error.find("key file"), std::string::npos) << text;
  }
  std::string error;
  EXPECT_FALSE(id::ReadKeyFile((dir / "missing").string(), &error));
  EXPECT_NE(error.find("cannot read"), std::string::npos);
}

}  // namespace
