// Searching Shift-JIS text by whole characters: a match never starts on the
// trail byte of a double-byte character, so a searched pair of characters
// cannot be found straddling two others.
#pragma once

#include <cstddef>
#include <string_view>

namespace tavrin {

// Byte position of the first occurrence of what in text that starts at a
// character start at or after byte from; npos when there is none (also for
// an empty what).
std::size_t SjisFind(std::string_view text, std::string_view what, std::size_t from = 0);

// True when text holds what (SjisFind finds it).
bool SjisHolds(std::string_view text, std::string_view what);

}  // namespace tavrin
