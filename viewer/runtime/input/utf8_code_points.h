#pragma once

#include <string_view>
#include <vector>

namespace viewer {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code points of UTF-8 text. A byte that does not start a well-formed sequence gives one
// replacement character, and decoding goes on with the next byte.
std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace viewer
