#pragma once
// The giveaway draw: picks distinct winners uniformly at random among numbered participants
// 0 .. participants - 1 and lists them in the order drawn. It stands apart from the game: its
// texts are Vietnamese literals (with an English gloss for the checks the tool adds).
//
//   giveaway::Rng rng(42);
//   giveaway::Outcome o = giveaway::Accept("10", "3", rng);   o.exitCode 0, o.text the winner lines
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace giveaway {

// The draw's random source: a 64-bit Mersenne twister (its sequence is fixed by the C++ standard)
// with an unbiased index, so a seed gives the same winners on every platform.
class Rng {
 public:
  explicit Rng(uint64_t seed) : gen_(seed) {}
  uint64_t Below(uint64_t bound);  // uniform in [0, bound); bound > 0

 private:
  std::mt19937_64 gen_;
};

inline constexpr int kMaxParticipants = 1'000'000;  // keeps the pool's memory bounded (4 MB)

inline constexpr const char* kNothingTyped = "Chưa nhập ký tự nào";  // nothing has been typed
inline constexpr const char* kWrongCharacters = "Nhập sai ký tự";    // wrong characters typed
inline constexpr const char* kWinnerLine = "Người trúng thưởng thứ ";  // winner number

// The characters the participants field must not hold: printable ASCII punctuation and symbols
// and the lower-case letters a to z (58 in all).
extern const std::string kDelimiters;

struct Outcome {
  int exitCode = 0;     // 0 drawn (or nobody to draw), 2 refused input
  std::string text;     // the result: one line per winner, or a message
  std::string notice;   // why nobody was drawn, when the draw drew nobody
};

// The draw button: checks the two typed fields, parses them and draws.
Outcome Accept(std::string_view participants, std::string_view winners, Rng& rng);

// The draw itself: `winners` distinct participants of 0 .. participants - 1, in the order drawn;
// nobody when winners is not smaller than participants. Each pick takes a uniform index into the
// participants not drawn yet, kept in their original order.
std::vector<int> Draw(int participants, int winners, Rng& rng);

// "Người trúng thưởng thứ k: n \n" for each winner, k from 1.
std::string FormatWinners(const std::vector<int>& winners);

}  // namespace giveaway
