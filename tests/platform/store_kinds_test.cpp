// What every store must do, run against the memory store and the SQLite store. For the SQLite
// store each check is repeated after a commit and a reopen, so it also covers persistence.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/store/PrefsStore.h"
#include "tests/platform/store_test_support.h"

namespace gk {
namespace {

enum class Backend { Memory, Sqlite };
// GoogleTest finds this overload by argument-dependent lookup and uses it to name the parameter in
// failure messages instead of dumping its bytes.
void PrintTo(Backend b, std::ostream* os) { *os << (b == Backend::Memory ? "Memory" : "Sqlite"); }

class StoreKinds : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Memory) {
      store_ = std::make_unique<MemoryPrefsStore>();
    } else {
      store_ = SqlitePrefsStore::Open(dir_.path());
      // A fatal failure in SetUp makes GoogleTest skip the test body, so store() is not called on
      // a null pointer when the open fails.
      ASSERT_NE(store_, nullptr);
    }
  }

  PrefsStore& store() { return *store_; }

  // Runs `check` now and, for the SQLite store, again after committing and reopening.
  template <typename Check>
  void CheckNowAndAfterReopen(Check check) {
    {
      SCOPED_TRACE("before commit");
      check(*store_);
    }
    // The memory store has no file to reopen, so its check runs once. With SQLite the check runs
    // twice and must give the same result both times, so it should only read.
    if (GetParam() != Backend::Sqlite) return;
    store_->Commit();
    // The old store has to be gone before the second Open, so that what the check reads next can
    // only come from the file. References taken from store() before this point dangle afterwards,
    // which is why the check gets the store as an argument.
    store_.reset();
    store_ = SqlitePrefsStore::Open(dir_.path());
    ASSERT_NE(store_, nullptr);
    SCOPED_TRACE("after reopen");
    check(*store_);
  }

  // Members are destroyed in reverse order, so the store closes its database before the folder is
  // removed. Swapping these two would delete the folder under an open file.
  testing::TempDir dir_;
  std::unique_ptr<PrefsStore> store_;
};

// Compares floats by representation: -0.0f gives 0x80000000 and 0.0f gives 0, although == calls
// them equal. Copying with memcpy avoids the undefined behaviour of reading a float through an
// integer pointer.
uint32_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

TEST_P(StoreKinds, EachKeyKeepsItsKindAndOtherGettersFallBack) {
  store().SetInt("i", 42);
  store().SetFloat("f", 2.5f);
  store().SetString("t", "hello");
  CheckNowAndAfterReopen([](PrefsStore& s) {
    EXPECT_EQ(s.KindOf("i"), PrefKind::Int);
    EXPECT_EQ(s.KindOf("f"), PrefKind::Float);
    EXPECT_EQ(s.KindOf("t"), PrefKind::Text);
    EXPECT_EQ(s.KindOf("none"), std::nullopt);
    EXPECT_TRUE(s.HasKey("i") && s.HasKey("f") && s.HasKey("t"));
    EXPECT_FALSE(s.HasKey("none"));

    // The fallbacks -7 and "fb" differ from the stored values, so a result shows whether it came
    // from the store or from the fallback.
    EXPECT_EQ(s.GetInt("i", -7), 42);
    EXPECT_EQ(s.GetFloat("f", -7.0f), 2.5f);
    EXPECT_EQ(s.GetString("t", "fb"), "hello");
    // A getter of another kind never converts: it returns the fallback.
    EXPECT_EQ(s.GetInt("f", -7), -7);
    EXPECT_EQ(s.GetInt("t", -7), -7);
    EXPECT_EQ(s.GetInt("none", -7), -7);
    EXPECT_EQ(s.GetFloat("i", -7.0f), -7.0f);
    EXPECT_EQ(s.GetFloat("t", -7.0f), -7.0f);
    EXPECT_EQ(s.GetString("i", "fb"), "fb");
    EXPECT_EQ(s.GetString("f", "fb"), "fb");
    EXPECT_EQ(s.GetString("none"), "");
  });
}

TEST_P(StoreKinds, SettingAnotherKindReplacesTheValue) {
  store().SetInt("k", 1);
  store().SetString("k", "now text");
  store().SetFloat("g", 1.0f);
  store().SetInt("g", 9);
  CheckNowAndAfterReopen([](PrefsStore& s) {
    EXPECT_EQ(s.KindOf("k"), PrefKind::Text);
    EXPECT_EQ(s.GetString("k"), "now text");
    EXPECT_EQ(s.GetInt("k", -1), -1);
    EXPECT_EQ(s.KindOf("g"), PrefKind::Int);
    EXPECT_EQ(s.GetInt("g"), 9);
    // One entry per key shows that a change of kind replaces the old entry instead of adding a
    // second one beside it.
    EXPECT_EQ(s.Keys(), (std::vector<std::string>{"g", "k"}));
  });
}

TEST_P(StoreKinds, IntegersAndFloatsComeBackBitExact) {
  const int ints[] = {0, 1, -1, INT_MIN, INT_MAX, 123456789};
  // These values break when a store goes through short decimal text or loses the sign of zero:
  // 16777215 is 2^24 - 1 and needs all 24 significand bits, and 1.0f / 3.0f has no finite decimal
  // form.
  const float floats[] = {0.1f,   -0.0f,    0.0f,     1e-45f /* smallest subnormal */, FLT_MIN, FLT_MAX, -FLT_MAX,
                          1.0f / 3.0f, 16777215.0f, INFINITY, -INFINITY,       3.14159274f};
  for (size_t n = 0; n < std::size(ints); ++n) store().SetInt("i" + std::to_string(n), ints[n]);
  for (size_t n = 0; n < std::size(floats); ++n) store().SetFloat("f" + std::to_string(n), floats[n]);
  // NaN is kept out of the table because its bit pattern is not promised, only that it reads back
  // as some NaN of kind Float.
  store().SetFloat("nan", NAN);
  CheckNowAndAfterReopen([&](PrefsStore& s) {
    for (size_t n = 0; n < std::size(ints); ++n) EXPECT_EQ(s.GetInt("i" + std::to_string(n), 77), ints[n]);
    for (size_t n = 0; n < std::size(floats); ++n)
      EXPECT_EQ(Bits(s.GetFloat("f" + std::to_string(n), 77.0f)), Bits(floats[n])) << floats[n];
    EXPECT_EQ(s.KindOf("nan"), PrefKind::Float);
    EXPECT_TRUE(std::isnan(s.GetFloat("nan", 0.0f)));
  });
}

TEST_P(StoreKinds, TextsKeepEveryByte) {
  // The explicit length keeps the NUL and the b after it; built from the literal alone the string
  // would end at "a".
  const std::string withNul("a\0b", 3);
  // A hex escape runs on while hex digits follow, so plain text after one must start with another
  // character, as the o and the n do here.
  const std::string vietnamese = "Ch\xc3\xa0o m\xe1\xbb\xabng";
  std::string big(200000, ' ');
  // The repeating alphabet makes a cut, shifted or repeated block visible; the last character, at
  // index 199999, is 'h' because 199999 % 26 is 7.
  for (size_t n = 0; n < big.size(); ++n) big[n] = static_cast<char>('a' + n % 26);
  store().SetString("empty", "");
  store().SetString("nul", withNul);
  store().SetString("vi", vietnamese);
  store().SetString("big", big);
  store().SetString(vietnamese, "key in Vietnamese");
  CheckNowAndAfterReopen([&](PrefsStore& s) {
    EXPECT_TRUE(s.HasKey("empty"));
    EXPECT_EQ(s.KindOf("empty"), PrefKind::Text);
    // A stored empty text is a value, so the fallback must not replace it.
    EXPECT_EQ(s.GetString("empty", "fb"), "");
    EXPECT_EQ(s.GetString("nul"), withNul);
    EXPECT_EQ(s.GetString("vi"), vietnamese);
    EXPECT_EQ(s.GetString("big"), big);
    EXPECT_EQ(s.GetString(vietnamese), "key in Vietnamese");
  });
}

TEST_P(StoreKinds, IntArraysRoundTripThroughTheStore) {
  const std::vector<int32_t> values = {2, 0, 0, 0, 0, INT_MIN, INT_MAX, -5};
  store().SetIntArray("key_star", values);
  store().SetIntArray("none", {});
  CheckNowAndAfterReopen([&](PrefsStore& s) {
    EXPECT_EQ(s.KindOf("key_star"), PrefKind::Text);
    EXPECT_EQ(s.GetString("key_star"), EncodeIntArray(values));
    EXPECT_EQ(s.GetIntArray("key_star"), values);
    // GetIntArray gives an empty vector for a corrupt entry too, so the stored text is what proves
    // that an empty array was really written.
    EXPECT_EQ(s.GetString("none"), "AQ==");
    EXPECT_TRUE(s.GetIntArray("none").empty());
  });
}

TEST_P(StoreKinds, ReadingACorruptArrayLeavesItStored) {
  // The text is valid Base64, so the error has to come from the decoded bytes not forming an
  // array.
  const std::string bad = Base64Encode({1, 2, 3});
  store().SetString("giftCollect", bad);
  CheckNowAndAfterReopen([&](PrefsStore& s) {
    // Made inside the check, so the run after the reopen must log the error itself and cannot pass
    // on a message from the first run.
    LogCapture log;
    EXPECT_TRUE(s.GetIntArray("giftCollect").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Corrupt preference file for giftCollect"));
    EXPECT_EQ(s.GetString("giftCollect"), bad);
  });
}

TEST_P(StoreKinds, DeleteKeyAndDeleteAll) {
  store().SetInt("a", 1);
  store().SetInt("b", 2);
  store().SetInt("c", 3);
  store().DeleteKey("b");
  store().DeleteKey("never-there");
  CheckNowAndAfterReopen([](PrefsStore& s) {
    EXPECT_EQ(s.Keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_EQ(s.GetInt("b", -1), -1);
  });
  // With SQLite, a and c are in the file by now, so this has to remove saved rows and not just
  // pending writes.
  store().DeleteAll();
  store().SetInt("after", 4);  // a write after DeleteAll in the same frame survives it
  CheckNowAndAfterReopen([](PrefsStore& s) { EXPECT_EQ(s.Keys(), std::vector<std::string>{"after"}); });
}

TEST_P(StoreKinds, KeysAreSorted) {
  for (const char* k : {"zeta", "Alpha", "beta", "alpha", "key_10", "key_9"}) store().SetInt(k, 0);
  CheckNowAndAfterReopen([](PrefsStore& s) {
    // The order is by byte: capitals come before small letters, and key_10 precedes key_9 because
    // '1' is less than '9'.
    EXPECT_EQ(s.Keys(), (std::vector<std::string>{"Alpha", "alpha", "beta", "key_10", "key_9", "zeta"}));
  });
}

// The lambda supplies the last part of each test name, as in
// Backends/StoreKinds.KeysAreSorted/Memory. GoogleTest needs these names to be unique.
INSTANTIATE_TEST_SUITE_P(Backends, StoreKinds, ::testing::Values(Backend::Memory, Backend::Sqlite),
                         [](const auto& info) { return info.param == Backend::Memory ? "Memory" : "Sqlite"; });

}  // namespace
}  // namespace gk
