// Shared text routines for Shift-JIS text: half-width/full-width conversion,
// trimming of padded name fields, name normalisation, circled numbers and the
// two text-to-number conversions. The routines return a new text and never
// fail: an empty text gives an empty text (or 0). Searches for a character
// count characters from the start of the text, so they never match across a
// character boundary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// Written by every ValInt: the 1-based position of the character at which the
// conversion stopped, 0 when the whole text was read as a number.
inline std::int32_t ValCode = 0;

// The tolerant conversion: skips leading half-width blanks, reads an optional
// sign and the digits, and stops at the first other character. Returns the
// value read so far (0 when no digit was read) and puts the stop position in
// ValCode; a text without any digit gives a ValCode past its last character
// read, never 0. A digit that would overflow std::int32_t stops the reading.
std::int32_t ValInt(std::string_view text);

// The tolerant conversion into 64 bits, for counts and amounts of more
// than nine digits; ValCode is left alone.
std::int64_t ValInt64(std::string_view text);

// The strict conversion: leading half-width blanks, an optional sign and at
// least one digit, nothing else, within std::int32_t. Empty for any other
// text; the caller reports the conversion error.
std::optional<std::int32_t> StrToInt(std::string_view text);

// Half-width to full-width: letters, digits and + - . & , ' become their
// full-width forms, every other single-byte character (blank, other signs,
// half-width katakana, control characters) a full-width space. Double-byte
// characters are copied unchanged.
std::string ToZenkaku(const std::string& text);

// A number from 0 to 9 in full-width digits, any other in half-width digits.
std::string ZenkakuBelow10(std::int32_t n);

// Full-width to half-width over 2-byte units taken from the first byte on
// (bytes 1-2, 3-4, ...), never realigned: a unit holding a full-width letter,
// digit, + - . & , ' or the full-width space becomes its single-byte form,
// any other unit and an odd last byte are copied.
// REQUIRES: text of double-byte characters only, for a meaningful result.
std::string ToHankaku(const std::string& text);

// "１".."９" alone gives "01".."09"; any other text (also "０") unchanged.
std::string ZenDigitToCode(const std::string& text);

// Every full-width long-vowel mark "ー" becomes the half-width "ｰ".
std::string ChouonToHankaku(const std::string& text);

// Small katakana ァィゥェォッャュョ become アイウエオツヤユヨ; ヮヵヶ stay.
std::string NormalizeSmallKana(const std::string& text);

// Trims a padded name field: cut before the first two full-width spaces, drop
// one trailing full-width space, cut before the first two half-width blanks,
// drop one trailing half-width blank, in that order.
std::string TrimNamePad(const std::string& text);

// TrimNamePad, then drops every blank after a ".", deletes the roman numerals
// "Ⅰ".."Ⅸ" and turns the full-width digits "２".."９" into "Ⅱ".."Ⅸ". The form
// in which names from different sources are compared and shown.
std::string NormalizeName(const std::string& text);

// Removes every trailing full-width space.
std::string TrimRightZen(const std::string& text);

// Removes the half-width blanks at both ends.
std::string TrimBlanks(const std::string& text);

// True when text holds nothing but half-width and full-width blanks (also
// when it is empty).
bool IsBlankText(std::string_view text);

// Short display form of the 30-byte half-width katakana name field of a
// jockey or trainer record: family and given name joined by "･". Empty when
// the field begins with a blank. A shorter field is taken as far as it goes.
std::string FormatPersonShort(const std::string& field);

// "①".."⑱" alone gives 1..18; any other text 0.
std::int32_t MaruToNumber(const std::string& text);

// 1..18 gives "①".."⑱"; 0 and anything above 18 the full-width space.
std::string NumberToMaru(std::uint8_t number);

// ValCode back to its start value.
void ResetTextRoutineGlobals();

}  // namespace tavrin
