// Wrapping a Shift-JIS comment into the lines of a comment memo.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// text in lines of 76 bytes. A line whose next character is "、", "。", "？"
// or "…" takes 74 bytes instead, so that the punctuation does not begin a
// line. A cut never splits a double-byte character (characters counted from
// the start of text): one that would is made one byte earlier.
std::vector<std::string> WrapComment(std::string_view text);

}  // namespace tavrin
