// What the download window's name labels show while a record is filed: the
// kind of data, then the date in three parts and the rest (course and race,
// or a name).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tavrin {

// NameLbl1 .. NameLbl5 of rec filed under spec (O1 of "0B41" and O2 of
// "0B42" are time-series odds); all empty for a type without labels.
std::array<std::string, 5> RecordNameLabels(std::string_view rec, const std::string& spec);

}  // namespace tavrin
