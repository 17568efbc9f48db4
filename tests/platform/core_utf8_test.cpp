// UTF-8 helpers: validation, decoding and code-point positions.
#include <gtest/gtest.h>

#include "platform/core/Utf8.h"

namespace {

using namespace gk;

TEST(Utf8, ValidatesAndDecodesTable) {
  struct Case {
    const char* text;
    bool valid;
    std::u32string codePoints;
  };
  const Case cases[] = {
      {"", true, U""},
      {"plain ascii text, longer than one word", true, U"plain ascii text, longer than one word"},
      {"B\xE1\xBA\xAFt \xC4\x91\xE1\xBA\xA7u", true, U"B\u1EAFt \u0111\u1EA7u"},  // "Bắt đầu"
      {"\xF0\x9F\x8E\xAE", true, U"\U0001F3AE"},
      {"B\xE1t", false, U""},                  // Latin-1 bytes
      {"\xC0\xAF", false, U""},                // overlong
      {"\xE0\x80\xAF", false, U""},            // overlong, three bytes
      {"\xED\xA0\x80", false, U""},            // surrogate
      {"\xF4\x90\x80\x80", false, U""},        // past U+10FFFF
      {"\xE1\xBA", false, U""},                // cut short
      {"abcdefgh\x80", false, U""},            // stray continuation after a word of ASCII
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
    auto decoded = DecodeUtf8(c.text);
    EXPECT_EQ(decoded.has_value(), c.valid) << c.text;
    if (decoded) EXPECT_EQ(*decoded, c.codePoints) << c.text;
  }
}

TEST(Utf8, CountsAndFindsCodePoints) {
  const std::string viet = "\xC4\x90\xC4\x83ng nh\xE1\xBA\xADp";  // "Đăng nhập": 9 code points, 13 bytes
  EXPECT_EQ(CodePointCount(viet), 9u);
  EXPECT_EQ(CodePointCount(""), 0u);
  EXPECT_EQ(CodePointOffset(viet, 0), 0u);
  EXPECT_EQ(CodePointOffset(viet, 2), 4u);  // after two 2-byte letters
  EXPECT_EQ(CodePointOffset(viet, 9), viet.size());
  EXPECT_EQ(CodePointOffset(viet, 50), viet.size());
  EXPECT_EQ(LastCodePointStart(viet), viet.size() - 1);  // "p"
  EXPECT_EQ(LastCodePointStart("nh\xE1\xBA\xAD"), 2u);    // the 3-byte "ậ"
  EXPECT_EQ(LastCodePointStart(""), 0u);
}

}  // namespace
