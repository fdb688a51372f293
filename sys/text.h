// The program's text: Shift-JIS (CP932) bytes in std::string.
// Conversion to and from UTF-8 for the edges (file names, UI host, libraries),
// and the byte-level tests that layouts counting bytes rely on.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sys {

// Converts Shift-JIS (CP932) text to UTF-8. Never fails: each invalid or
// unmappable character becomes '?'.
std::string SjisToUtf8(std::string_view sjis);

// Converts UTF-8 text to Shift-JIS (CP932). Never fails: each invalid byte
// sequence or character CP932 cannot hold becomes '?'.
std::string Utf8ToSjis(std::string_view utf8);

// True when s converts to UTF-8 and back to the same bytes: every character
// is one CP932 holds, written in the one form that it converts back to. Two
// different texts of which this holds never give one file name.
bool SjisRoundTrips(std::string_view s);

// True when s round-trips (SjisRoundTrips) and holds no control character
// (a byte below 0x20, or 0x7F): text as a user typed it, with no cut
// character and no stray byte. allowTab lets a tab pass.
bool IsPrintableSjis(std::string_view s, bool allowTab = false);

// True for the first byte of a double-byte character (0x81-0x9F, 0xE0-0xFC).
bool IsSjisLeadByte(unsigned char c);

// True for a half-width katakana byte (0xA1-0xDF), a single-byte character.
bool IsHalfWidthKana(unsigned char c);

// Byte length of the character starting at pos: 2 for a lead byte followed by
// another byte, otherwise 1 (also for a lead byte cut off at the end).
// Returns 0 when pos is past the end.
// REQUIRES: pos is the start of a character.
int SjisCharLength(std::string_view s, size_t pos);

// Number of characters in s (a double-byte character counts once).
size_t SjisCharCount(std::string_view s);

// True when byte pos belongs to a double-byte character, as its lead or its
// trail byte; characters are counted from the start of s. False past the end.
bool IsFullWidthAt(std::string_view s, size_t pos);

// The longest prefix of s of at most maxBytes bytes that does not split a
// double-byte character.
std::string SjisSafeLeft(std::string_view s, size_t maxBytes);

// s cut on a character boundary: without a last lead byte whose trail byte
// was cut off (a lone lead byte at the end would take the next text's first
// byte as its trail when shown).
std::string SjisWholeChars(std::string_view s);

// True when s is not empty and holds ASCII digits only.
bool IsAllDigits(std::string_view s);

}  // namespace sys
