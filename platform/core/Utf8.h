#pragma once
// UTF-8 text: validation, decoding and code-point positions, in one place.
//
//   IsValidUtf8("Bắt đầu")          true; overlongs, surrogates, stray or cut-short bytes are not
//   CodePointCount("Bắt đầu")       7 (code points, not bytes)
//   CodePointOffset(s, 3)           byte offset of code point 3 (s.size() past the end)
//   DecodeUtf8(s)                   the code points, or nullopt when s is not valid UTF-8
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gk {

bool IsValidUtf8(std::string_view text);
size_t CodePointCount(std::string_view text);  // counts lead bytes; exact for valid text
size_t CodePointOffset(std::string_view text, size_t index);
size_t LastCodePointStart(std::string_view text);  // byte offset of the last code point (0 when empty)
std::optional<std::u32string> DecodeUtf8(std::string_view text);

}  // namespace gk
