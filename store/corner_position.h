// The passing order at a corner, as the race record (RA) gives it: horse
// numbers in running order; "," between horses, "-" and "=" for gaps,
// "(" ... ")" around horses running abreast, "*" before the leading horse of
// such a group. Example: "1,2-3(*4,5)6".
#pragma once

#include <optional>
#include <string_view>

namespace tavrin {

// The passing-order text of a corner field: cut before its first run of
// three blanks, trailing blanks dropped.
std::string_view CutCornerText(std::string_view field);

// True when text is empty or of the notation: horse numbers 1..18 without a
// leading zero, one separator between two horses, groups not nested, each
// closed and holding horses, "*" only in a group before a horse number.
bool IsPassingOrder(std::string_view text);

// The position (1..18) of horse n in the passing-order text; 0 when the
// horse is not in it (or n is not 1..18). Horses abreast share the position
// of the group, behind its leader when the group marks one. Empty when the
// position cannot be read: the text is not of the notation, or the count
// goes beyond 18.
std::optional<int> ParseCornerPosition(std::string_view text, int n);

}  // namespace tavrin
