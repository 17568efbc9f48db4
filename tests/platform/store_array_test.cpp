// Base64 and the integer-array form the save relies on byte for byte.
#include <gtest/gtest.h>

#include <climits>

#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"

namespace gk {
namespace {

// Pins Base64 and the stored int array form in both directions. Fixed tables check exact text and
// bytes, a round trip covers sign and byte boundaries, and damaged input must read as an empty
// array with an exact error line. The array form is a kind byte 0x01, then four little-endian
// bytes per element, all wrapped in Base64. The last two tests read through MemoryPrefsStore,
// where a missing key is silent but a key of another kind is an error.
std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

TEST(StoreBase64, EncodesAndDecodesKnownVectors) {
  struct Case {
    std::vector<uint8_t> bytes;
    std::string text;
  };
  const Case cases[] = {
      {{}, ""},
      {Bytes("f"), "Zg=="},
      {Bytes("fo"), "Zm8="},
      {Bytes("foo"), "Zm9v"},
      {Bytes("foob"), "Zm9vYg=="},
      {Bytes("fooba"), "Zm9vYmE="},
      {Bytes("foobar"), "Zm9vYmFy"},
      {{0xfb, 0xff}, "+/8="},  // the standard alphabet, not the URL one
      {{0x00, 0x00, 0x00}, "AAAA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Base64Encode(c.bytes), c.text);
    const auto decoded = Base64Decode(c.text);
    // Stops the test here, because dereferencing an empty optional below would be undefined.
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, c.bytes);
  }
}

TEST(StoreBase64, RejectsTextThatIsNotPaddedBase64) {
  // The texts fail for different reasons: "Zg" lacks padding, "Zg==Zg==" goes on after it, "Zm=v"
  // has it in the middle, and "-_8=" is the URL spelling of the "+/8=" accepted above.
  const char* bad[] = {"Zg", "Zg=", "Zm9vY", "Z===", "====", "Zg==Zg==", "Zm9v\n", "Zm 9", "-_8=", "Zm9vY!==", "Zm=v"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Base64Decode(text).has_value());
  }
}

TEST(StoreIntArray, EncodesTheDocumentedBytes) {
  struct Case {
    std::vector<int32_t> values;
    std::vector<uint8_t> bytes;
    std::string text;
  };
  const Case cases[] = {
      {{}, {0x01}, "AQ=="},
      {{2, 0, 0, 0, 0},
       {0x01, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       "AQIAAAAAAAAAAAAAAAAAAAAAAAAA"},
      {{-1, INT_MIN, INT_MAX},
       {0x01, 0xff, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x80, 0xff, 0xff, 0xff, 0x7f},
       "Af////8AAACA////fw=="},
      {{0x01020304}, {0x01, 0x04, 0x03, 0x02, 0x01}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.values));
    const std::string text = EncodeIntArray(c.values);
    // A case that gives no text is checked by its decoded bytes alone.
    if (!c.text.empty()) EXPECT_EQ(text, c.text);
    EXPECT_EQ(Base64Decode(text), c.bytes);
  }
}

TEST(StoreIntArray, RoundTripsWithoutLoggingAnything) {
  std::vector<int32_t> ramp(132);
  // The unsigned product wraps and the cast keeps its low 32 bits: i = 1 gives -1640531535, i = 2
  // gives 1013904226.
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int32_t>(i * 2654435761u);  // both signs
  const std::vector<std::vector<int32_t>> arrays = {
      {}, {0}, {-1}, {INT_MIN}, {INT_MAX}, {INT_MIN, -1, 0, 1, INT_MAX}, {-256, 255, 65536, -65537}, ramp};
  LogCapture log;
  for (const auto& values : arrays) {
    SCOPED_TRACE(::testing::PrintToString(values));
    EXPECT_EQ(DecodeIntArray(EncodeIntArray(values), "k"), values);
  }
  EXPECT_TRUE(log.Lines().empty());
}

TEST(StoreIntArray, CorruptFormsLogTheirErrorAndReadEmpty) {
  struct Case {
    const char* what;
    std::string text;
    std::string error;
  };
  const std::string key = "giftCollect";
  // A whole array takes 1 + 4n bytes, so 2, 4 and 6 are corrupt. The kind cases have valid
  // lengths, 5 and 1, which leaves the kind byte as their only fault.
  const Case cases[] = {
      {"empty text", "", "Corrupt preference file for giftCollect"},
      {"two bytes", Base64Encode({1, 7}), "Corrupt preference file for giftCollect"},
      {"four bytes", Base64Encode({1, 7, 0, 0}), "Corrupt preference file for giftCollect"},
      {"one element and a stray byte", Base64Encode({1, 7, 0, 0, 0, 9}), "Corrupt preference file for giftCollect"},
      {"kind byte 2", Base64Encode({2, 7, 0, 0, 0}), "giftCollect is not a Int32 array"},
      {"kind byte 0, no elements", Base64Encode({0}), "giftCollect is not a Int32 array"},
      {"not Base64", "AQ=*", "Corrupt preference file for giftCollect: not Base64"},
      {"plain words", "hello world", "Corrupt preference file for giftCollect: not Base64"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture per case keeps the count below at one line.
    LogCapture log;
    EXPECT_TRUE(DecodeIntArray(c.text, key).empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, c.error);
  }
}

TEST(StoreIntArray, MissingKeyReadsEmptyQuietly) {
  MemoryPrefsStore store;
  LogCapture log;
  EXPECT_TRUE(store.GetIntArray("key_star").empty());
  EXPECT_TRUE(log.Lines().empty());
}

TEST(StoreIntArray, KeyOfAnotherKindReadsAsCorrupt) {
  MemoryPrefsStore store;
  store.SetInt("key_star", 3);
  // Starts after SetInt, so only the mismatched read is captured.
  LogCapture log;
  EXPECT_TRUE(store.GetIntArray("key_star").empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Corrupt preference file for key_star"));
  // The failed array read must leave the stored int intact.
  EXPECT_EQ(store.GetInt("key_star"), 3);
}

}  // namespace
}  // namespace gk
