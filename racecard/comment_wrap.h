// Wrapping a Shift-JIS comment into the lines of a comment memo.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// text in lines of lineBytes bytes. A line whose next character is "、",
// "。", "？" or "…" takes 2 bytes less, so that the punctuation does not begin
// a line. A cut never splits a double-byte character (characters counted from
// the start of text): one that would is made one byte earlier.
// REQUIRES: lineBytes >= 4.
std::vector<std::string> WrapComment(std::string_view text, std::size_t lineBytes = 76);

}  // namespace tavrin
