/*
 * Validation and decoding step through text with SequenceAt and give up at the first malformed
 * sequence. The position functions only skip continuation bytes, so malformed text gets a result
 * rather than an error. No state is kept between calls.
 */
#include "platform/core/Utf8.h"

#include <cstdint>
#include <cstring>

namespace gk {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed sequence at p (1..4), or 0 when it is not one: no overlong forms, no
// surrogates, nothing above U+10FFFF.
int SequenceAt(const unsigned char* p, const unsigned char* end) {
  const unsigned char c = *p;
  if (c < 0x80) return 1;
  int n;
  // Only the second byte has a narrowed range: after ED it ends at 9F, so ED A0 80, which would be
  // the surrogate U+D800, gives 0.
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF)
    n = 1;
  else if (c == 0xE0)
    n = 2, lo = 0xA0;
  else if (c == 0xED)
    n = 2, hi = 0x9F;
  else if (c >= 0xE1 && c <= 0xEF)
    n = 2;
  else if (c == 0xF0)
    n = 3, lo = 0x90;
  else if (c >= 0xF1 && c <= 0xF3)
    n = 3;
  else if (c == 0xF4)
    n = 3, hi = 0x8F;
  else
    return 0;
  // n counts the bytes after the lead; checking here keeps the reads below inside the text.
  if (end - p <= n) return 0;
  if (p[1] < lo || p[1] > hi) return 0;
  for (int i = 2; i <= n; ++i)
    if (!IsContinuation(p[i])) return 0;
  return n + 1;
}
}  // namespace

bool IsValidUtf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    if (end - p >= 8) {  // ASCII, the usual case, a word at a time
      uint64_t w;
      // Copied because p may not be aligned for a uint64_t.
      std::memcpy(&w, p, sizeof w);
      if ((w & 0x8080808080808080ULL) == 0) {
        p += 8;
        continue;
      }
    }
    const int n = SequenceAt(p, end);
    if (n == 0) return false;
    p += n;
  }
  return true;
}

size_t CodePointCount(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text) n += IsContinuation(c) ? 0 : 1;
  return n;
}

size_t CodePointOffset(std::string_view text, size_t index) {
  size_t n = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
    if (n == index) return i;
    ++n;
  }
  return text.size();
}

size_t LastCodePointStart(std::string_view text) {
  if (text.empty()) return 0;
  // Stops at 0 even if every byte is a continuation.
  size_t i = text.size() - 1;
  while (i > 0 && IsContinuation(static_cast<unsigned char>(text[i]))) --i;
  return i;
}

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string out;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    const int n = SequenceAt(p, end);
    if (n == 0) return std::nullopt;
    // The mask drops the lead's length bits: E1 BA AF has n = 3, mask 0F, giving 1, then 7A, then
    // U+1EAF.
    char32_t cp = n == 1 ? p[0] : (p[0] & (0x7F >> n));
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (p[k] & 0x3F);
    out.push_back(cp);
    p += n;
  }
  return out;
}

}  // namespace gk
