// Searching Shift-JIS text by whole characters: a match never starts on the
// trail byte of a double-byte character, so a searched pair of characters
// cannot be found straddling two others. The tail test and the removal
// below match the same way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrin {

// Byte position of the first occurrence of what in text that starts at a
// character start at or after byte from; npos when there is none (also for
// an empty what).
std::size_t SjisFind(std::string_view text, std::string_view what, std::size_t from = 0);

// True when text holds what (SjisFind finds it).
bool SjisHolds(std::string_view text, std::string_view what);

// True when text ends with what, matched at a character start (also true
// for an empty what).
bool SjisEndsWith(std::string_view text, std::string_view what);

// text with every occurrence of what that SjisFind finds deleted.
std::string SjisRemoveAll(std::string_view text, std::string_view what);

}  // namespace tavrin
