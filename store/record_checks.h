// What a record of a stored kind must be before the record writer files it:
// its kind's length, CR LF as its last two bytes, a data kind its type
// allows, and every key field (and every field that names its file) as its
// layout gives it. Only those fields are looked at: the service leaves
// number fields without a value blank (unused odds and vote slots, entries
// past the field, a body weight before weighing), and such a field is no
// value, not broken data.
//
// Rules of the key fields: a race key (date, racecourse, meeting, day, race
// number) is a real date, a racecourse code the code table knows and six
// digits; a date is 8 digits of a real date; a horse code, breeding number,
// year or number is all digits; a jockey, trainer, owner or breeder code is
// ASCII letters and digits. Every check compares bytes and allocates nothing.
#pragma once

#include <string_view>

#include "store/store_layout.h"

namespace tavrin {

// True when rec may be filed as a record of kind (kind = FindStoredKind of
// rec's type).
bool IsFileableRecord(std::string_view rec, const StoredKind& kind);

// The data kinds (position 3) a stored record type allows, "0" (delete)
// among them; empty for a type the store does not keep.
std::string_view AllowedDataKinds(std::string_view type);

// True for 8 digits yyyymmdd of a date of the calendar (year 0001 on).
bool IsRealDate(std::string_view date);

// True for a race key of 16 characters by the rule above.
bool IsRaceKey(std::string_view key);

// True when text is Shift-JIS text as a text field holds it: no control
// bytes, every double-byte character whole (its lead byte not the last
// byte), no byte that begins no character.
bool IsSjisText(std::string_view text);

}  // namespace tavrin
