// Reading the fields of one record of the data service, held in memory as
// the service delivered it (Shift-JIS bytes). Every read is bounds-checked:
// a field that does not lie wholly inside the record (a short or truncated
// record, or an element index out of range) reads as empty text, and as 0.
// The views returned point into the caller's record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "store/record_layout.h"

namespace tavrin {

// The bytes of field f; empty when f does not lie wholly inside rec.
std::string_view FieldText(std::string_view rec, Field f);

// FieldText without its trailing half-width blanks and full-width spaces.
std::string FieldTrim(std::string_view rec, Field f);

// FieldText read by the tolerant conversion (ValInt): leading blanks and a
// sign are allowed, reading stops at the first other character; 0 for a
// blank or missing field.
std::int32_t FieldInt(std::string_view rec, Field f);

// The record type (positions 1-2), the data kind (3) and the creation date
// (4-11). Empty, or '\0' for the data kind, when rec is too short.
std::string_view RecordType(std::string_view rec);
char DataKind(std::string_view rec);
std::string_view MakeDate(std::string_view rec);

}  // namespace tavrin
