/*
 * Checks the giveaway draw at two levels: Accept, which turns two typed fields into an exit code
 * and printed text, and Draw, which returns the winners' numbers. The random choices come from an
 * Rng seeded with a fixed number and handed in, so a failure repeats on the next run; draws that
 * are compared each start from a fresh Rng.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tools/giveaway/GiveawayDraw.h"

using namespace giveaway;

namespace {

// Splits at line feeds and drops them. Text after the last one is not returned but fails the
// check: "a\nb" gives only "a" and a failure, while empty text gives no lines and passes.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') {
      out.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  EXPECT_EQ(start, text.size()) << "the text must end with a line feed";
  return out;
}

TEST(GiveawayDraw, TenParticipantsThreeWinnersGivesThreeNumberedDistinctLines) {
  Rng rng(7);
  Outcome o = Accept("10", "3", rng);
  ASSERT_EQ(o.exitCode, 0);
  auto lines = Lines(o.text);
  ASSERT_EQ(lines.size(), 3u);
  std::set<int> seen;
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string prefix = std::string(kWinnerLine) + std::to_string(k + 1) + ": ";
    // rfind with position 0 can match only at the start, so this is a prefix test.
    ASSERT_EQ(lines[k].rfind(prefix, 0), 0u) << lines[k];
    ASSERT_EQ(lines[k].back(), ' ');
    // stoi stops at the trailing blank.
    int n = std::stoi(lines[k].substr(prefix.size()));
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 9);
    seen.insert(n);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST(GiveawayDraw, ASeedRepeatsTheDrawExactly) {
  Rng a(2026), b(2026), c(2027);
  std::string first = Accept("1000", "25", a).text;
  EXPECT_EQ(first, Accept("1000", "25", b).text);
  EXPECT_NE(first, Accept("1000", "25", c).text);
}

// The pool keeps its order as winners leave it: the same random indices as a plain list with
// removal must give the same winners.
TEST(GiveawayDraw, PicksMatchAnOrderedPoolWithRemoval) {
  for (int n : {1, 2, 7, 64, 1000}) {
    for (int k : {0, 1, n / 2, n - 1}) {
      // For n = 1 the list gives k = 0, 1, 0, 0; the 1 is skipped, as k stays below n here.
      if (k < 0 || k >= n) continue;
      Rng fast(99), slow(99);
      std::vector<int> got = Draw(n, k, fast);
      std::vector<int> pool(static_cast<size_t>(n));
      for (int i = 0; i < n; ++i) pool[static_cast<size_t>(i)] = i;
      std::vector<int> want;
      for (int j = 0; j < k; ++j) {
        // The bound shrinks with the pool: n = 7, k = 3 asks for indices below 7, 6 and 5.
        size_t i = static_cast<size_t>(slow.Below(pool.size()));
        want.push_back(pool[i]);
        pool.erase(pool.begin() + static_cast<long>(i));
      }
      EXPECT_EQ(got, want) << "n=" << n << " k=" << k;
    }
  }
}

TEST(GiveawayDraw, EveryParticipantCanWin) {
  Rng rng(5);
  std::set<int> seen;
  // One generator runs through all rounds; reseeding inside the loop would repeat a single winner.
  for (int round = 0; round < 400; ++round)
    for (int w : Draw(10, 1, rng)) seen.insert(w);
  EXPECT_EQ(seen.size(), 10u);
}

TEST(GiveawayDraw, FieldsAreCheckedBeforeAnyDraw) {
  struct Case {
    const char* participants;
    const char* winners;
    int exitCode;
    std::string text;  // exact text, or a fragment when `fragment`
    bool fragment;
  };
  // The character test covers the participants field only: "three" as winners gets the
  // whole-number message despite its lower-case letters.
  const Case cases[] = {
      {"", "", 2, kNothingTyped, false},
      {"1o", "3", 2, kWrongCharacters, false},           // a lower-case letter
      {"10.", "3", 2, kWrongCharacters, false},          // punctuation
      {"-5", "1", 2, kWrongCharacters, false},           // the minus sign is a forbidden character
      {"", "3", 2, "participants is not a whole number", true},
      {"1O", "3", 2, "participants is not a whole number", true},  // upper-case passes the character test
      {"10", "", 2, "winners is not a whole number", true},
      {"10", "three", 2, "winners is not a whole number", true},
      {"10", "-3", 2, "winners must not be negative", true},
      {"99999999999", "3", 2, "participants is too large", true},
      {"10", "99999999999", 2, "winners is too large", true},
      {"2000000", "3", 2, "at most 1000000 participants", true},
      {"5", "7", 2, "more winners than participants", true},
      {"5", "5", 0, "", false},                         // nobody is drawn
      {"5", "0", 0, "", false},
      {" 4 ", "+1", 0, std::string(kWinnerLine) + "1: ", true},
  };
  for (const Case& c : cases) {
    Rng rng(1);
    Outcome o = Accept(c.participants, c.winners, rng);
    EXPECT_EQ(o.exitCode, c.exitCode) << c.participants << " / " << c.winners;
    // An empty fragment would be found in any text, so the cases expecting no output must compare
    // exactly.
    if (c.fragment) EXPECT_NE(o.text.find(c.text), std::string::npos) << o.text;
    else EXPECT_EQ(o.text, c.text) << c.participants << " / " << c.winners;
  }
}

TEST(GiveawayDraw, DelimitersAreThePunctuationAndTheLowerCaseLetters) {
  // 26 letters and 32 punctuation marks.
  EXPECT_EQ(kDelimiters.size(), 58u);
  for (char c = 'a'; c <= 'z'; ++c) EXPECT_NE(kDelimiters.find(c), std::string::npos);
  EXPECT_EQ(kDelimiters.find(' '), std::string::npos);
  EXPECT_EQ(kDelimiters.find('A'), std::string::npos);
  EXPECT_EQ(kDelimiters.find('0'), std::string::npos);
}

TEST(GiveawayDraw, TheLargestPoolDrawsWithoutTrouble) {
  Rng rng(3);
  std::vector<int> w = Draw(kMaxParticipants, 1000, rng);
  ASSERT_EQ(w.size(), 1000u);
  std::sort(w.begin(), w.end());
  // Sorting puts equal numbers side by side, so finding no adjacent pair proves all 1000 distinct;
  // front and back are then the extremes.
  EXPECT_EQ(std::adjacent_find(w.begin(), w.end()), w.end());
  EXPECT_GE(w.front(), 0);
  EXPECT_LT(w.back(), kMaxParticipants);
}

}  // namespace

namespace {

// The seeded draw is part of the tool's contract (a published seed lets anyone repeat a giveaway).
TEST(GiveawayDraw, SeedFortyTwoDrawsTheSameWinnersForEver) {
  Rng rng(42);
  Outcome o = Accept("10", "3", rng);
  // Written out, so a change in the generator shows here even where two runs still agree with each
  // other.
  EXPECT_EQ(o.text, std::string(kWinnerLine) + "1: 6 \n" + kWinnerLine + "2: 5 \n" + kWinnerLine + "3: 2 \n");
}

}  // namespace
