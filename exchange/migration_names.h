// The names the migration takes from the previous product's folder. Every
// folder and file name read there is one path component and is taken only
// when it has the expected form, matched without regard to letter case as
// the old system matched it; the name written here is the canonical one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// A file name of the form prefix + year + count characters + ".dat", each of
// the count characters an ASCII letter or digit ("MM2024" + 9, "NK2024" + 8,
// ...); year may be empty. The canonical name: prefix and ".dat" as given,
// the characters between in upper case. nullopt for any other name.
std::optional<std::string> OldFileName(std::string_view name, std::string_view prefix,
                                       std::string_view year, std::size_t count);

// A year folder of the prediction files: exactly four ASCII digits.
bool IsYearFolderName(std::string_view name);

// Hidden on this system: the name starts with ".". Such entries are passed
// over as the old system passed over its hidden files.
bool IsHiddenName(std::string_view name);

// The name starts with prefix, compared without regard to letter case.
bool StartsWithNoCase(std::string_view name, std::string_view prefix);

// A name that could reach past its folder: it holds a separator ("/" or
// "\"), a drive colon, or is "." or "..", or holds a character that this
// system's name could not be given back by ("?" from the conversion).
bool IsHostileName(std::string_view name);

}  // namespace tavrin
