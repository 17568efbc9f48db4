/*
 * Turns two typed fields into a list of winners or a refusal. Accept checks the texts in a fixed
 * order and returns at the first problem, before the generator is touched; valid numbers go
 * through Draw and then FormatWinners. Draw asks Rng::Below for an index among the participants
 * left and lets Pool translate it into a participant number and remove it, which is what keeps
 * winners distinct.
 */
#include "tools/giveaway/GiveawayDraw.h"

#include <limits>

namespace giveaway {

// Accept applies this set to the participants field alone. It contains the minus sign, so "-5"
// participants is refused for its characters, while "-5" winners is parsed and refused as
// negative. Blanks and capitals pass on to ParseInt.
const std::string kDelimiters = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~abcdefghijklmnopqrstuvwxyz";

// The threshold is 2^64 modulo bound, computed in wrapping 64-bit arithmetic. For bound 10 it is
// 6: values 0 to 5 are thrown away, and the count of those kept is a multiple of 10.
uint64_t Rng::Below(uint64_t bound) {
  // Rejection keeps every index equally likely (a plain modulo favours the low ones).
  const uint64_t threshold = (0 - bound) % bound;
  for (;;) {
    uint64_t r = gen_();
    if (r >= threshold) return r % bound;
  }
}

namespace {

// Order statistics over the participants not drawn yet: the i-th one left in O(log n), so a
// removal keeps the original order without shifting the pool.
class Pool {
 public:
  // Builds a Fenwick tree in linear time: entry i counts the participants in the i & -i positions
  // ending at i, and hands its finished sum to its parent. For n = 10, entry 8 holds 8 and entry
  // 10 holds 2.
  explicit Pool(int n) : tree_(static_cast<size_t>(n) + 1, 0), size_(n) {
    for (int i = 1; i <= n; ++i) {
      tree_[static_cast<size_t>(i)] += 1;
      int parent = i + (i & -i);
      if (parent <= n) tree_[static_cast<size_t>(parent)] += tree_[static_cast<size_t>(i)];
    }
    while ((top_ << 1) <= n) top_ <<= 1;
  }
  int size() const { return left_; }
  // Removes and returns the participant at index i (0-based) among those left.
  int Take(int i) {
    // Descends by halving steps to the last position with fewer than i + 1 participants up to it.
    // With 10 participants and number 2 gone, Take(2) passes positions 2 and 3 and returns 3.
    // Needs 0 <= i < size().
    int pos = 0, rest = i + 1;
    for (int step = top_; step > 0; step >>= 1) {
      int next = pos + step;
      if (next <= size_ && tree_[static_cast<size_t>(next)] < rest) {
        pos = next;
        rest -= tree_[static_cast<size_t>(next)];
      }
    }
    for (int j = pos + 1; j <= size_; j += j & -j) tree_[static_cast<size_t>(j)] -= 1;
    --left_;
    return pos;  // participant numbers start at 0
  }

 private:
  std::vector<int> tree_;
  int size_;
  int top_ = 1;
  // Initialised from size_, so it must stay declared after it.
  int left_ = size_;
};

std::string Shown(std::string_view s) {
  std::string out;
  // The cast matters where char is signed: UTF-8 bytes would compare as negative and turn into
  // question marks.
  for (char c : s) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
  return "\"" + out + "\"";
}

enum class Parse { Ok, NotNumber, TooLarge };

// A decimal integer, with an optional sign, between optional blanks.
Parse ParseInt(std::string_view s, long long& out) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  s = s.substr(b, e - b);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return Parse::NotNumber;
  long long v = 0;
  bool big = false;
  for (char c : s) {
    if (c < '0' || c > '9') return Parse::NotNumber;
    // Once too large, v stops growing and cannot overflow, but the remaining characters are still
    // checked: "99999999999x" is not a number rather than too large.
    if (!big) {
      v = v * 10 + (c - '0');
      if (v > std::numeric_limits<int>::max()) big = true;
    }
  }
  if (big) return Parse::TooLarge;
  out = negative ? -v : v;
  return Parse::Ok;
}

Outcome Refuse(std::string message) { return {2, std::move(message), {}}; }

}  // namespace

std::vector<int> Draw(int participants, int winners, Rng& rng) {
  std::vector<int> out;
  // Asking for as many winners as participants, or more, draws nobody.
  if (winners < 0 || participants <= 0 || winners >= participants || participants > kMaxParticipants) return out;
  Pool pool(participants);
  out.reserve(static_cast<size_t>(winners));
  for (int k = 0; k < winners; ++k) {
    int i = static_cast<int>(rng.Below(static_cast<uint64_t>(pool.size())));
    out.push_back(pool.Take(i));
  }
  return out;
}

std::string FormatWinners(const std::vector<int>& winners) {
  std::string a;
  for (size_t k = 0; k < winners.size(); ++k)
    a += std::string(kWinnerLine) + std::to_string(k + 1) + ": " + std::to_string(winners[k]) + " \n";
  return a;
}

Outcome Accept(std::string_view participants, std::string_view winners, Rng& rng) {
  // With one field empty the check goes on, and ParseInt reports that field as not a number.
  if (participants.empty() && winners.empty()) return Refuse(kNothingTyped);
  if (participants.find_first_of(kDelimiters) != std::string_view::npos) return Refuse(kWrongCharacters);
  long long maxPeople = 0, rewardPeople = 0;
  switch (ParseInt(participants, maxPeople)) {
    case Parse::NotNumber:
      return Refuse("Số người tham gia không phải là số nguyên (participants is not a whole number): " + Shown(participants));
    case Parse::TooLarge:
      return Refuse("Số người tham gia quá lớn (participants is too large): " + Shown(participants));
    case Parse::Ok:
      break;
  }
  if (maxPeople > kMaxParticipants)
    return Refuse("Số người tham gia tối đa là " + std::to_string(kMaxParticipants) + " (at most " +
                  std::to_string(kMaxParticipants) + " participants): " + std::to_string(maxPeople));
  switch (ParseInt(winners, rewardPeople)) {
    case Parse::NotNumber:
      return Refuse("Số người trúng thưởng không phải là số nguyên (winners is not a whole number): " + Shown(winners));
    case Parse::TooLarge:
      return Refuse("Số người trúng thưởng quá lớn (winners is too large): " + Shown(winners));
    case Parse::Ok:
      break;
  }
  if (rewardPeople < 0)
    return Refuse("Số người trúng thưởng không được âm (winners must not be negative): " + std::to_string(rewardPeople));
  if (rewardPeople > maxPeople)
    return Refuse("Số người trúng thưởng (" + std::to_string(rewardPeople) + ") lớn hơn số người tham gia (" +
                  std::to_string(maxPeople) + ") (more winners than participants)");
  Outcome o;
  o.text = FormatWinners(Draw(static_cast<int>(maxPeople), static_cast<int>(rewardPeople), rng));
  // "5" and "5" still exits with 0 and empty text, so the notice is what explains it; "0" and "0"
  // gets none.
  if (rewardPeople > 0 && rewardPeople == maxPeople)
    o.notice = "Không có người trúng thưởng: số người trúng thưởng phải nhỏ hơn số người tham gia (nobody drawn: winners must be fewer than participants)";
  return o;
}

}  // namespace giveaway
